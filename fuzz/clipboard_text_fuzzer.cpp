// Every input is text that another program put on the clipboard (UTF-8, decoded as the
// clipboard would hand it over). Pasting reads it as a line per entry. When the reader
// refuses, the entries stay as they were and the message names a line of the text. When
// it accepts, there is one entry per line, each one a library can hold, and the text that
// copying those entries gives reads back to entries that give that very text again.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "clipboard/entrylines.h"
#include "fuzz/fuzzsupport.h"
#include "model/entrystream.h"
#include "model/worditem.h"
#include "platform/textcodec.h"

namespace {

constexpr const char *kName = "clipboard_text_fuzzer";

[[noreturn]] void fail(const std::string &what)
{
    FuzzSupport::fail(kName, what);
}

// Lines as a person counts them in the text: a byte order mark before the first and blank
// lines at the end do not count.
qsizetype countLines(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.size();
}

void checkEntry(const CWordItem &item)
{
    if (item.word().empty())
        fail("an entry without a word");
    if (EntryStream::findUnstorableField(item, nullptr))
        fail("an entry the library cannot hold");
    for (const std::string_view text : {item.word(), item.meaning()}) {
        std::string back;
        if (!TextCodec::toGbk(TextCodec::fromGbk(text), &back) || back != text)
            fail("a text that is not GBK: " + std::string(text));
    }
}

std::vector<const CWordItem *> pointers(const EntryStream::WordList &entries)
{
    std::vector<const CWordItem *> out;
    for (const auto &item : entries)
        out.push_back(item.get());
    return out;
}

void checkAccepted(const QString &text, const EntryStream::WordList &entries)
{
    if (qsizetype(entries.size()) != countLines(text))
        fail(std::to_string(entries.size()) + " entries from " + std::to_string(countLines(text)) + " lines");
    for (const auto &item : entries)
        checkEntry(*item);
    const QString copied = EntryLines::write(pointers(entries));
    EntryStream::WordList again;
    QString problem;
    if (!EntryLines::read(copied, &again, &problem))
        fail("the text of accepted entries is refused: " + problem.toStdString());
    if (again.size() != entries.size())
        fail("the text of accepted entries gives another number of entries");
    if (EntryLines::write(pointers(again)) != copied)
        fail("the text of accepted entries does not read back to itself");
}

void checkRefused(const QString &text, const EntryStream::WordList &entries, const QString &problem)
{
    if (entries.size() != 1 || entries[0]->word() != "sentinel")
        fail("a refused text changed the entries");
    const QStringList words = problem.split(QLatin1Char(' '));
    bool isNumber = false;
    const qsizetype line = words.size() > 1 ? words[1].toLongLong(&isNumber) : 0;
    if (words[0] != QStringLiteral("第") || !isNumber || line < 1 || line > countLines(text))
        fail("the refusal names no line of the text: " + problem.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    EntryStream::WordList entries;
    entries.push_back(std::make_unique<CWordItem>());
    entries.back()->SetWord("sentinel");
    QString problem;
    if (EntryLines::read(text, &entries, &problem))
        checkAccepted(text, entries);
    else
        checkRefused(text, entries, problem);
    return 0;
}
