// The controls of the library-information dialog and how they are laid out.
#include "app/libinfodlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/gbklimitvalidator.h"
#include "ui/hoverbutton.h"

namespace {

// The limits are the widths of the header's fields, so that every accepted text fits.
using H = CWordLibFileHeader;
// Each limit is the header field's size less one byte, so text at the limit still leaves the
// field's last byte free.
constexpr int kPasswordLimit = sizeof(H::m_szPassword) - 1;
constexpr int kEncryptLimit = sizeof(H::m_szEncrypt) - 1;
constexpr int kCategoryLimit = sizeof(H::m_szCategory) - 1;
constexpr int kNameLimit = sizeof(H::m_szName) - 1;
constexpr int kAuthorLimit = sizeof(H::m_szAuthor) - 1;
constexpr int kEmailLimit = sizeof(H::m_szEmail) - 1;
constexpr int kWebsiteLimit = sizeof(H::m_szWebsite) - 1;

} // namespace

void CLibInfoDlg::createControls()
{
    setWindowTitle(tr("词库信息编辑"));
    setFont(Fonts::pointFont(QString::fromUtf8(Fonts::kTextFace), 100));
    auto *layout = new QVBoxLayout(this);
    // The groups are kept as members because setLocked enables and disables the header and maker
    // groups as a whole.
    layout->addWidget(m_grpPassword = createPasswordGroup());
    layout->addWidget(m_grpHeader = createHeaderGroup());
    layout->addWidget(m_grpMaker = createMakerGroup());

    m_btnOK = new CHoverButton(tr("确定"), this);
    m_btnOK->setObjectName(QStringLiteral("okButton"));
    // As the default button OK answers Enter; it goes through the overridden accept, which rejects
    // while the dialog is locked.
    m_btnOK->setDefault(true);
    m_btnCancel = new CHoverButton(tr("取消"), this);
    m_btnCancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_btnOK, &QPushButton::clicked, this, &CLibInfoDlg::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &CLibInfoDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);
    // Wide enough for the longest field, 40 bytes.
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

QGroupBox *CLibInfoDlg::createPasswordGroup()
{
    // This title stays only while a stored password locks the dialog; the constructor and
    // OnChangePassword set other titles.
    auto *group = new QGroupBox(tr("输入访问口令，编辑词库信息"), this);
    group->setObjectName(QStringLiteral("passwordGroup"));
    auto *form = new QFormLayout(group);
    // Both password boxes take the password field's limit and hide what is typed.
    m_editPassword = addEdit(form, QT_TR_NOOP("访问口令："), "passwordEdit", kPasswordLimit);
    m_editConfirm = addEdit(form, QT_TR_NOOP("确认口令："), "confirmEdit", kPasswordLimit);
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_editConfirm->setEchoMode(QLineEdit::Password);
    return group;
}

QGroupBox *CLibInfoDlg::createHeaderGroup()
{
    auto *group = new QGroupBox(tr("词库头信息"), this);
    group->setObjectName(QStringLiteral("headerGroup"));
    auto *form = new QFormLayout(group);
    m_textFormat = addText(form, QT_TR_NOOP("词库格式："), "formatText");
    // fillControls replaces this text with the header's own format.
    m_textFormat->setText(QStringLiteral("BINARY"));
    // A limit of 0 installs no GBK validator; readControls checks this box as a number from 1 to
    // 255 instead. It stays disabled, and setLocked never enables it.
    m_editVersion = addEdit(form, QT_TR_NOOP("词库版本："), "versionEdit", 0);
    m_editVersion->setEnabled(false);
    m_editEncrypt = addEdit(form, QT_TR_NOOP("词库加密："), "encryptEdit", kEncryptLimit);
    // Disabled, so the header's encryption bytes pass through unchanged.
    m_editEncrypt->setEnabled(false);
    m_editCategory = addEdit(form, QT_TR_NOOP("词库分类："), "categoryEdit", kCategoryLimit);
    m_editName = addEdit(form, QT_TR_NOOP("词库名称："), "nameEdit", kNameLimit);
    // fillControls sets this label from the entry count the constructor was given.
    m_textWordCount = addText(form, QT_TR_NOOP("单词数量："), "wordCountText");
    return group;
}

QGroupBox *CLibInfoDlg::createMakerGroup()
{
    auto *group = new QGroupBox(tr("制作人信息"), this);
    group->setObjectName(QStringLiteral("makerGroup"));
    auto *form = new QFormLayout(group);
    m_editAuthor = addEdit(form, QT_TR_NOOP("制作人员："), "authorEdit", kAuthorLimit);
    m_editEmail = addEdit(form, QT_TR_NOOP("联系邮箱："), "emailEdit", kEmailLimit);
    m_editWebsite = addEdit(form, QT_TR_NOOP("维护网站："), "websiteEdit", kWebsiteLimit);
    return group;
}

// limit: bytes of GBK that the box accepts; 0 for a box that takes a number.
QLineEdit *CLibInfoDlg::addEdit(QFormLayout *form, const char *label, const char *name, int limit)
{
    // The box is parented to the group that owns the form.
    auto *edit = new QLineEdit(form->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    // The validator refuses text longer than limit bytes once converted to GBK.
    if (limit > 0)
        edit->setValidator(new GbkLimitValidator(limit, edit));
    // Labels arrive as QT_TR_NOOP strings and are translated only here.
    form->addRow(tr(label), edit);
    return edit;
}

QLabel *CLibInfoDlg::addText(QFormLayout *form, const char *label, const char *name)
{
    auto *text = new QLabel(form->parentWidget());
    text->setObjectName(QString::fromLatin1(name));
    form->addRow(tr(label), text);
    return text;
}

QList<CLibInfoDlg::TextField> CLibInfoDlg::textFields()
{
    // readControls reads these in this order and stops at the first refused box. The version is
    // read after them, and the format is never read back.
    return {
        {m_editPassword, &m_szPassword, QT_TR_NOOP("访问口令"), kPasswordLimit},
        {m_editConfirm, &m_szConfirm, QT_TR_NOOP("确认口令"), kPasswordLimit},
        {m_editCategory, &m_szCategory, QT_TR_NOOP("词库分类"), kCategoryLimit},
        {m_editName, &m_szName, QT_TR_NOOP("词库名称"), kNameLimit},
        {m_editAuthor, &m_szAuthor, QT_TR_NOOP("制作人员"), kAuthorLimit},
        {m_editEmail, &m_szEmail, QT_TR_NOOP("联系邮箱"), kEmailLimit},
        {m_editWebsite, &m_szWebsite, QT_TR_NOOP("维护网站"), kWebsiteLimit},
    };
}
