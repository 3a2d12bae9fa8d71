#include "wordlist/entrytext.h"

#include <algorithm>
#include <cstdio>

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include "model/phoneticsymbols.h"
#include "platform/gbktable.h"
#include "platform/textcodec.h"

namespace EntryText {

namespace {

std::string toStd(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// A byte order mark inside a field is text like any other, so it is not skipped. Stateless:
// a sequence cut short at the end of the text is an error too, not held back for more bytes.
bool decodeUtf8(std::string_view utf8, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom
                                                     | QStringDecoder::Flag::Stateless);
    *text = decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    return !decoder.hasError();
}

size_t utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Where the decoder met the first bytes that are not UTF-8: up to there each character it
// gave back stands for its own bytes, and there it gave U+FFFD for bytes that are not the
// character U+FFFD, or stopped short.
size_t firstInvalidByte(std::string_view utf8, const QString &decoded)
{
    size_t at = 0;
    for (const char32_t c : decoded.toUcs4()) {
        if (c == 0xFFFD && utf8.substr(at, 3) != "\xEF\xBF\xBD")
            return at;
        at += utf8Length(c);
    }
    return at;
}

// Characters that show as nothing get a name besides their number.
const char *invisibleName(char32_t c)
{
    switch (c) {
    case 0xFEFF: return "byte order mark";
    case 0x200B: return "zero width space";
    case 0x00A0: return "no-break space";
    default: return nullptr;
    }
}

std::string describe(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    if (const char *name = invisibleName(c))
        return std::string(code) + " (" + name + ")";
    if (!QChar::isPrint(c))
        return code;
    std::string text = "\"";
    text += toStd(QStringView(QChar::fromUcs4(c)).toString());
    text += "\" (";
    text += code;
    text += ")";
    return text;
}

// Byte offset in valid UTF-8 of the character that comes after the first count.
size_t byteOffsetOfCharacter(std::string_view utf8, size_t count)
{
    size_t at = 0;
    for (; at < utf8.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80;
        if (starts && count-- == 0)
            break;
    }
    return at;
}

// A character the phonetic symbols leave without a code is shown as the symbols module
// names it, unless it shows as nothing or breaks the line.
std::string describeSymbol(char32_t c)
{
    return invisibleName(c) || !QChar::isPrint(c) ? describe(c) : PhoneticSymbols::describe(c);
}

bool invalidUtf8(std::string_view utf8, const QString &decoded, TextProblem *problem)
{
    *problem = {"not valid UTF-8", firstInvalidByte(utf8, decoded)};
    return false;
}

// Each character on its own, so that the message names the first one GBK lacks. (A string
// made with QString::fromUcs4 would lose a leading U+FEFF, taken for a byte order mark.)
bool findCharacterNotInGbk(const QString &text, TextProblem *problem)
{
    size_t offset = 0;
    for (const char32_t c : text.toUcs4()) {
        std::string ignored;
        if (!TextCodec::toGbk(QStringView(QChar::fromUcs4(c)).toString(), &ignored)) {
            *problem = {describe(c) + " cannot be stored in GBK", offset, c};
            return true;
        }
        offset += utf8Length(c);
    }
    return false;
}

} // namespace

bool gbkToUtf8(std::string_view gbk, std::string *utf8)
{
    utf8->clear();
    if (GbkTable::decodeToUtf8(gbk, utf8))
        return true;
    const QString text = TextCodec::fromGbk(gbk);
    *utf8 = toStd(text);
    return TextCodec::encodesExactly(text, gbk);
}

std::string codesToUtf8(std::string_view codes)
{
    return toStd(QString::fromLatin1(codes.data(), qsizetype(codes.size())));
}

bool utf8ToGbk(std::string_view utf8, std::string *gbk, TextProblem *problem)
{
    if (GbkTable::encodeUtf8(utf8, gbk))
        return true;
    QString text;
    if (!decodeUtf8(utf8, &text))
        return invalidUtf8(utf8, text, problem);
    if (!TextCodec::toGbk(text, gbk)) {
        if (!findCharacterNotInGbk(text, problem))
            *problem = {"the text cannot be stored in GBK", 0};
        return false;
    }
    return true;
}

bool utf8ToGbkReplacing(std::string_view utf8, std::string *gbk, size_t *replaced, TextProblem *problem)
{
    *replaced = 0;
    if (GbkTable::encodeUtf8(utf8, gbk))
        return true;
    QString text;
    if (!decodeUtf8(utf8, &text))
        return invalidUtf8(utf8, text, problem);
    if (TextCodec::toGbk(text, gbk))
        return true;
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        std::string bytes;
        if (!TextCodec::toGbk(QStringView(QChar::fromUcs4(c)).toString(), &bytes)) {
            bytes = "?";
            ++*replaced;
        }
        out += bytes;
    }
    *gbk = std::move(out);
    return true;
}

bool utf8ToCodes(std::string_view utf8, std::string *codes, TextProblem *problem)
{
    // ASCII is its own codes, and most transcriptions are nothing else.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (unsigned char)c < 0x80; })) {
        codes->assign(utf8);
        return true;
    }
    QString text;
    if (!decodeUtf8(utf8, &text))
        return invalidUtf8(utf8, text, problem);
    size_t offset = 0;
    for (const char32_t c : text.toUcs4()) {
        if (c > 0xFF) {
            *problem = {describe(c) + " is not a code of the phonetic font (U+0000 to U+00FF)", offset, c};
            return false;
        }
        offset += utf8Length(c);
    }
    const QByteArray bytes = text.toLatin1();
    codes->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

std::string phoneticToUtf8(std::string_view codes, PhoneticForm form)
{
    return form == PhoneticForm::Symbols ? PhoneticSymbols::toSymbols(codes) : codesToUtf8(codes);
}

bool symbolsToCodes(std::string_view utf8, std::string *codes, TextProblem *problem)
{
    QString text;
    if (!decodeUtf8(utf8, &text))
        return invalidUtf8(utf8, text, problem);
    PhoneticSymbols::Refusal refusal;
    if (PhoneticSymbols::toCodes(utf8, codes, &refusal))
        return true;
    *problem = {describeSymbol(refusal.character) + " has no code in the phonetic font",
                byteOffsetOfCharacter(utf8, refusal.offset), refusal.character};
    return false;
}

bool utf8ToPhonetic(std::string_view utf8, PhoneticForm form, std::string *codes, TextProblem *problem)
{
    return form == PhoneticForm::Symbols ? symbolsToCodes(utf8, codes, problem)
                                         : utf8ToCodes(utf8, codes, problem);
}

std::string quoted(std::string_view utf8)
{
    constexpr size_t kLongest = 40;
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (i >= kLongest && (byte & 0xC0) != 0x80) {
            out += "...";
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(byte));
            out += escape;
        } else {
            out += char(byte);
        }
    }
    return out + "\"";
}

} // namespace EntryText
