/*
 * Captures the private messages sent to the main-message window as lines of text. The constructor
 * registers the recorder as that window, and the destructor unregisters it only while it is still
 * the registered one, so a recorder made later keeps its place. event() turns each private message
 * into its name plus its payload, appends that to lines, then calls onMessage; take() and
 * linesFor() read the lines back.
 */
#include "support/messagerecorder.h"

#include "model/worditem.h"
#include "platform/messages.h"

MessageRecorder::MessageRecorder()
{
    setMainMessageWindow(this);
}

MessageRecorder::~MessageRecorder()
{
    if (mainMessageWindow() == this)
        setMainMessageWindow(nullptr);
}

QStringList MessageRecorder::take()
{
    QStringList out = lines;
    lines.clear();
    return out;
}

QStringList MessageRecorder::linesFor(int message) const
{
    const QString name = QString::fromLatin1(privateMessageName(message));
    QStringList out;
    for (const QString &line : lines) {
        // Compares the first space-separated word, so a name that is a prefix of another name does
        // not match it.
        if (line.section(' ', 0, 0) == name)
            out << line;
    }
    return out;
}

bool MessageRecorder::event(QEvent *event)
{
    // Events that are not private messages keep QObject's own handling.
    if (!PrivateMessage::isPrivate(event))
        return QObject::event(event);
    auto *m = static_cast<PrivateMessage *>(event);
    QString line = QString::fromLatin1(privateMessageName(m->message()));
    switch (m->message()) {
    case WM_STATUS_TOTAL:
        line += QStringLiteral(" %1").arg(payloadOf<WM_STATUS_TOTAL>(*m));
        break;
    case WM_STATUS_SELECTED:
        line += QStringLiteral(" %1").arg(payloadOf<WM_STATUS_SELECTED>(*m));
        break;
    case WM_VIEW_SELECT_WORD:
        line += QStringLiteral(" %1").arg(payloadOf<WM_VIEW_SELECT_WORD>(*m));
        break;
    case WM_VIEW_DELETE_WORD:
        line += QStringLiteral(" %1").arg(payloadOf<WM_VIEW_DELETE_WORD>(*m));
        break;
    case WM_VIEW_EDIT_WORD:
        line += QStringLiteral(" %1").arg(payloadOf<WM_VIEW_EDIT_WORD>(*m));
        break;
    // A position at row 3, column 2 records " row 3 col 2" after the name.
    case WM_STATUS_POSITION: {
        const CellPosition &at = payloadOf<WM_STATUS_POSITION>(*m);
        line += QStringLiteral(" row %1 col %2").arg(at.row).arg(at.column);
        break;
    }
    case WM_TREE_REMOVE_WORD:
        line += QStringLiteral(" ") + QString::fromStdString(payloadOf<WM_TREE_REMOVE_WORD>(*m).GetWord());
        break;
    case WM_TREE_ADD_WORD:
        line += QStringLiteral(" ") + QString::fromStdString(payloadOf<WM_TREE_ADD_WORD>(*m).GetWord());
        break;
    // A message with no payload, or one not listed here, is recorded as its name alone.
    default:
        break;
    }
    lines << line;
    if (onMessage)
        onMessage(*m);
    // Returning true marks every private message handled, listed or not.
    return true;
}
