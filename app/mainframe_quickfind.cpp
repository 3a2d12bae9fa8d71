// The quick-find box of the main toolbar.
#include <QComboBox>
#include <QLineEdit>

#include "app/mainframe.h"
#include "platform/commandids.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "views/lexicariumview.h"

namespace {

// The box's text as the library stores words. A text GBK cannot hold can be no word of the
// library: it is sent with a byte no GBK text has in front (0x80), so it finds nothing.
std::string wordBytes(const QString &text)
{
    std::string gbk;
    if (TextCodec::toGbk(text, &gbk))
        return gbk;
    return "\x80" + text.toStdString();
}

} // namespace

void CMainFrame::connectQuickFind()
{
    connect(m_quickFind, &QComboBox::editTextChanged, this, [this](const QString &text) {
        const std::string bytes = wordBytes(text);
        SendMessage<WM_QUICKFIND_TEXT>(rightPane(), bytes);
    });
    connect(m_quickFind, &QComboBox::activated, this, [this](int index) {
        const std::string bytes = wordBytes(m_quickFind->itemText(index));
        SendMessage<WM_QUICKFIND_SELECT>(rightPane(), bytes);
    });
    connect(m_quickFind->lineEdit(), &QLineEdit::returnPressed, this, [this] { SendMessage<WM_QUICKFIND_GO>(this); });
}

// Adds the box's text to its list, in alphabetical order ignoring case, unless an entry
// already begins with it in any case.
void CMainFrame::rememberQuickFind()
{
    const QString text = m_quickFind->currentText();
    int at = 0;
    for (; at < m_quickFind->count(); ++at) {
        const QString item = m_quickFind->itemText(at);
        if (item.startsWith(text, Qt::CaseInsensitive))
            return;
        if (QString::compare(item, text, Qt::CaseInsensitive) > 0)
            break;
    }
    const QSignalBlocker quiet(m_quickFind);
    m_quickFind->insertItem(at, text);
    m_quickFind->setEditText(text);
}
