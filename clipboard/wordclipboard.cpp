/*
 * Uses the system clipboard's Clipboard mode to hold the entries' block as raw bytes under the
 * program's MIME type, beside plain text. put installs both formats in a single QMimeData. entries
 * and text read them back, and the offers functions only test which formats are present.
 */
#include "clipboard/wordclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace WordClipboard {

const char kFormatName[] = "Lexicarium words item format";
const char kMimeType[] = "application/x-lexicarium-words";

namespace {

// Only QClipboard::Clipboard is read, never the selection; the result may be null.
const QMimeData *current()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

QString mimeType()
{
    return QLatin1String(kMimeType);
}

bool offersEntries()
{
    const QMimeData *data = current();
    return data && data->hasFormat(mimeType());
}

bool offersText()
{
    const QMimeData *data = current();
    return data && data->hasText();
}

bool offersOnlyText()
{
    return offersText() && !offersEntries();
}

void put(const std::string &block, const QString &text)
{
    // setMimeData gives the clipboard ownership of this object.
    auto *data = new QMimeData;
    // Passing the size explicitly keeps any zero bytes inside the block.
    data->setData(mimeType(), QByteArray(block.data(), qsizetype(block.size())));
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

bool entries(std::string *block)
{
    const QMimeData *data = current();
    if (!data || !data->hasFormat(mimeType()))
        return false;
    const QByteArray bytes = data->data(mimeType());
    // The byte count is passed explicitly here too, so embedded zero bytes survive the copy.
    block->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

QString text()
{
    const QMimeData *data = current();
    return data ? data->text() : QString();
}

} // namespace WordClipboard
