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
        if (line.section(' ', 0, 0) == name)
            out << line;
    }
    return out;
}

bool MessageRecorder::event(QEvent *event)
{
    if (!PrivateMessage::isPrivate(event))
        return QObject::event(event);
    auto *m = static_cast<PrivateMessage *>(event);
    QString line = QString::fromLatin1(privateMessageName(m->message()));
    switch (m->message()) {
    case WM_STATUS_TOTAL:
    case WM_STATUS_SELECTED:
    case WM_VIEW_SELECT_WORD:
    case WM_VIEW_DELETE_WORD:
    case WM_VIEW_EDIT_WORD:
        line += QStringLiteral(" %1").arg(*m->lParamAs<int>());
        break;
    case WM_STATUS_POSITION:
        line += QStringLiteral(" row %1 col %2").arg(*m->lParamAs<int>()).arg(*m->wParamAs<int>());
        break;
    case WM_TREE_REMOVE_WORD:
    case WM_TREE_ADD_WORD:
        line += QStringLiteral(" ") + QString::fromStdString(m->lParamAs<CWordItem>()->GetWord());
        break;
    default:
        break;
    }
    lines << line;
    if (onMessage)
        onMessage(m->message(), m->wParam(), m->lParam());
    return true;
}
