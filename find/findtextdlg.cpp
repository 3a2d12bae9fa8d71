/*
 * Builds the Find Text dialog. UpdateData copies the controls into the public members, and request
 * packs them, with the saved start position, into a FindTextInfo that is sent to the main message
 * window. The grid answers a match with WM_FINDTEXT_NEXTPOS, which becomes the start of the next
 * search. WM_FINDTEXT_FINDNEXT runs a Find as if the button had been pressed. The dialog deletes
 * itself on close, and its destructor tells the controller.
 */
#include "find/findtextdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "find/findtextinfo.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "ui/hoverbutton.h"
#include "ui/radiotabstop.h"

CFindTextDlg::CFindTextDlg(QWidget *parent)
    : QDialog(parent), m_editFind(new QLineEdit), m_editReplace(new QLineEdit),
      m_radioDown(new QRadioButton(tr("向下"))), m_radioUp(new QRadioButton(tr("向上"))),
      m_checkMatchCase(new QCheckBox(tr("区分大小写"))),
      m_checkWholeWord(new QCheckBox(tr("全字匹配"))),
      m_btnFind(new CHoverButton(tr("查找"))), m_btnReplace(new CHoverButton(tr("替换"))),
      m_btnReplaceAll(new CHoverButton(tr("全部替换"))), m_btnClose(new CHoverButton(tr("取消")))
{
    setWindowTitle(tr("查找文字"));
    // When closed, the dialog is deleted, and its destructor then clears the controller's pointer
    // through WM_FINDTEXT_CLOSED.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 90));
    m_editFind->setObjectName(QStringLiteral("findText"));
    m_editReplace->setObjectName(QStringLiteral("replaceText"));
    m_checkMatchCase->setObjectName(QStringLiteral("matchCase"));
    m_checkWholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_btnFind->setObjectName(QStringLiteral("findButton"));
    m_btnReplace->setObjectName(QStringLiteral("replaceButton"));
    m_btnReplaceAll->setObjectName(QStringLiteral("replaceAllButton"));
    m_btnClose->setObjectName(QStringLiteral("closeButton"));

    auto *form = new QFormLayout;
    form->addRow(tr("查找内容："), m_editFind);
    form->addRow(tr("替换内容："), m_editReplace);
    auto *checks = new QVBoxLayout;
    checks->addStretch();
    checks->addWidget(m_checkMatchCase);
    checks->addWidget(m_checkWholeWord);
    auto *direction = new QGroupBox(tr("方向"));
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_radioUp);
    directionLayout->addWidget(m_radioDown);
    auto *options = new QHBoxLayout;
    options->addLayout(checks);
    options->addStretch();
    options->addWidget(direction);
    auto *fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addLayout(options);
    auto *buttons = new QVBoxLayout;
    for (CHoverButton *button : {m_btnFind, m_btnReplace, m_btnReplaceAll, m_btnClose})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    QWidget *const order[] = {m_editFind, m_editReplace, m_checkMatchCase, m_checkWholeWord, m_radioUp,
                              m_radioDown, m_btnFind, m_btnReplace, m_btnReplaceAll, m_btnClose};
    // Links each widget to the next one, from the find field through to the close button.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // These starting states match the defaults of m_bDown and m_bMatchCase.
    m_radioDown->setChecked(true);
    m_checkMatchCase->setChecked(true);
    RadioTabStop::attach({m_radioUp, m_radioDown});
    m_btnFind->setDefault(true);
    enableActions();
    connect(m_editFind, &QLineEdit::textChanged, this, &CFindTextDlg::enableActions);
    // Direction is tracked through these clicks; UpdateData does not read the radio buttons.
    connect(m_radioDown, &QRadioButton::clicked, this, [this] { m_bDown = true; });
    connect(m_radioUp, &QRadioButton::clicked, this, [this] { m_bDown = false; });
    connect(m_btnFind, &QPushButton::clicked, this, &CFindTextDlg::OnFind);
    connect(m_btnReplace, &QPushButton::clicked, this, &CFindTextDlg::OnReplace);
    connect(m_btnReplaceAll, &QPushButton::clicked, this, &CFindTextDlg::OnReplaceAll);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
}

CFindTextDlg::~CFindTextDlg()
{
    SendMessage<WM_FINDTEXT_CLOSED>(mainMessageWindow());
}

// An empty text would match where the search stands and never move on.
void CFindTextDlg::enableActions()
{
    const bool any = !m_editFind->text().isEmpty();
    for (CHoverButton *button : {m_btnFind, m_btnReplace, m_btnReplaceAll})
        button->setEnabled(any);
}

void CFindTextDlg::UpdateData()
{
    m_strFindText = m_editFind->text();
    m_strReplaceText = m_editReplace->text();
    m_bMatchCase = m_checkMatchCase->isChecked();
    m_bWholeWord = m_checkWholeWord->isChecked();
}

FindTextInfo CFindTextDlg::request() const
{
    FindTextInfo request;
    request.nItem = m_nItem;
    request.nField = m_nField;
    request.nOffset = m_nOffset;
    request.bDown = m_bDown;
    request.bMatchCase = m_bMatchCase;
    request.bWholeWord = m_bWholeWord;
    request.strText = m_strFindText;
    request.strReplaceText = m_strReplaceText;
    return request;
}

void CFindTextDlg::OnFind()
{
    UpdateData();
    // The buttons are disabled while the field is empty, but the text is checked again after it is
    // read.
    if (m_strFindText.isEmpty())
        return;
    FindTextInfo find = request();
    SendMessage<WM_FINDTEXT_FIND>(mainMessageWindow(), find);
}

void CFindTextDlg::OnReplace()
{
    UpdateData();
    if (m_strFindText.isEmpty())
        return;
    // Only the replacement text is sent; the position of the match is not part of this message.
    SendMessage<WM_FINDTEXT_REPLACE>(mainMessageWindow(), std::as_const(m_strReplaceText));
}

void CFindTextDlg::OnReplaceAll()
{
    UpdateData();
    if (m_strFindText.isEmpty())
        return;
    const FindTextInfo replaceAll = request();
    SendMessage<WM_FINDTEXT_REPLACEALL>(mainMessageWindow(), replaceAll);
}

bool CFindTextDlg::event(QEvent *event)
{
    if (!PrivateMessage::isPrivate(event))
        return QDialog::event(event);
    auto *message = static_cast<PrivateMessage *>(event);
    switch (message->message()) {
    case WM_FINDTEXT_NEXTPOS: {
        const FindTextInfo *reply = &payloadOf<WM_FINDTEXT_NEXTPOS>(*message);
        // The reply's nNext fields become the start of the next request, and the button now reads
        // "查找下一个".
        m_nItem = reply->nNextItem;
        m_nField = reply->nNextField;
        m_nOffset = reply->nNextOffset;
        m_btnFind->setText(tr("查找下一个"));
        return true;
    }
    case WM_FINDTEXT_FINDNEXT:
        // Runs a Find exactly as the button does, with the fields as they stand now.
        OnFind();
        return true;
    default:
        return QDialog::event(event);
    }
}
