#include "find/findtextdlg.h"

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

CFindTextDlg::CFindTextDlg(QWidget *parent)
    : QDialog(parent), m_editFind(new QLineEdit), m_editReplace(new QLineEdit),
      m_radioDown(new QRadioButton(QStringLiteral("向下"))), m_radioUp(new QRadioButton(QStringLiteral("向上"))),
      m_btnFind(new CHoverButton(QStringLiteral("查找"))), m_btnReplace(new CHoverButton(QStringLiteral("替换"))),
      m_btnClose(new CHoverButton(QStringLiteral("取消")))
{
    setWindowTitle(QStringLiteral("查找文字"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 90));
    m_editFind->setObjectName(QStringLiteral("findText"));
    m_editReplace->setObjectName(QStringLiteral("replaceText"));
    m_btnFind->setObjectName(QStringLiteral("findButton"));
    m_btnReplace->setObjectName(QStringLiteral("replaceButton"));
    m_btnClose->setObjectName(QStringLiteral("closeButton"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("查找内容："), m_editFind);
    form->addRow(QStringLiteral("替换内容："), m_editReplace);
    auto *direction = new QGroupBox(QStringLiteral("方向"));
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_radioUp);
    directionLayout->addWidget(m_radioDown);
    auto *fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(direction, 0, Qt::AlignRight);
    auto *buttons = new QVBoxLayout;
    for (CHoverButton *button : {m_btnFind, m_btnReplace, m_btnClose})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    m_radioDown->setChecked(true);
    m_btnFind->setDefault(true);
    connect(m_radioDown, &QRadioButton::clicked, this, [this] { m_bDown = true; });
    connect(m_radioUp, &QRadioButton::clicked, this, [this] { m_bDown = false; });
    connect(m_btnFind, &QPushButton::clicked, this, &CFindTextDlg::OnFind);
    connect(m_btnReplace, &QPushButton::clicked, this, &CFindTextDlg::OnReplace);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
}

CFindTextDlg::~CFindTextDlg()
{
    SendMessage<WM_FINDTEXT_CLOSED>(mainMessageWindow());
}

void CFindTextDlg::UpdateData()
{
    m_strFindText = m_editFind->text();
    m_strReplaceText = m_editReplace->text();
}

void CFindTextDlg::OnFind()
{
    UpdateData();
    FindTextInfo request;
    request.nItem = m_nItem;
    request.nField = m_nField;
    request.nOffset = m_nOffset;
    request.bDown = m_bDown;
    request.strText = m_strFindText;
    SendMessage<WM_FINDTEXT_FIND>(mainMessageWindow(), request);
}

void CFindTextDlg::OnReplace()
{
    UpdateData();
    SendMessage<WM_FINDTEXT_REPLACE>(mainMessageWindow(), std::as_const(m_strReplaceText));
}

bool CFindTextDlg::event(QEvent *event)
{
    if (!PrivateMessage::isPrivate(event))
        return QDialog::event(event);
    auto *message = static_cast<PrivateMessage *>(event);
    switch (message->message()) {
    case WM_FINDTEXT_NEXTPOS: {
        const FindTextInfo *reply = &payloadOf<WM_FINDTEXT_NEXTPOS>(*message);
        m_nItem = reply->nNextItem;
        m_nField = reply->nNextField;
        m_nOffset = reply->nNextOffset;
        m_btnFind->setText(QStringLiteral("查找下一个"));
        return true;
    }
    case WM_FINDTEXT_FINDNEXT:
        OnFind();
        return true;
    default:
        return QDialog::event(event);
    }
}
