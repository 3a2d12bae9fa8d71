/*
 * Wraps the system clipboard for the grid. put stores the entries' block and its text in one
 * QMimeData, and the other calls read them back. Every call names the block through blockType, so
 * writer and readers agree on the format.
 */
#include "views/wordclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace WordClipboard {

const char kMimeType[] = "application/x-lexicarium-words";
const char kFormatName[] = "Lexicarium words item format";

namespace {

const QMimeData *current()
{
    // Only the main clipboard is used, never the selection clipboard.
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

QString blockType()
{
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(kFormatName));
#else
    return QLatin1String(kMimeType);
#endif
}

bool offersEntries()
{
    const QMimeData *data = current();
    return data && data->hasFormat(blockType());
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
    auto *data = new QMimeData;
    data->setData(blockType(), QByteArray(block.data(), qsizetype(block.size())));
    data->setText(text);
    // The clipboard takes ownership of data, replacing whatever it held before.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

bool entries(std::string *block)
{
    const QMimeData *data = current();
    if (!data || !data->hasFormat(blockType()))
        return false;
    const QByteArray bytes = data->data(blockType());
    block->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

QString text()
{
    const QMimeData *data = current();
    return data ? data->text() : QString();
}

} // namespace WordClipboard
