#include "app/libinfodlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "platform/messagebox.h"
#include "platform/textcodec.h"
#include "ui/fieldreader.h"

namespace {

const int kMinVersion = 1;
const int kMaxVersion = 255;

template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
}

std::string withoutTrailingSpace(std::string text)
{
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    return text;
}

} // namespace

CLibInfoDlg::CLibInfoDlg(const CWordLibFileHeader &header, int entryCount, QWidget *parent)
    : QDialog(parent),
      m_szFormat(fieldText(header.m_szFormat)),
      m_nVersion(header.m_nVersion),
      m_szEncrypt(fieldText(header.m_szEncrypt)),
      m_szCategory(fieldText(header.m_szCategory)),
      m_szName(fieldText(header.m_szName)),
      m_nWordCount(entryCount),
      m_szAuthor(fieldText(header.m_szAuthor)),
      m_szEmail(fieldText(header.m_szEmail)),
      m_szWebsite(fieldText(header.m_szWebsite)),
      m_strStoredPassword(withoutTrailingSpace(fieldText(header.m_szPassword)))
{
    createControls();
    fillControls();
    if (m_strStoredPassword.empty())
        m_grpPassword->setTitle(tr("口令设置"));
    else
        setLocked(true);
    connect(m_editPassword, &QLineEdit::textChanged, this, &CLibInfoDlg::OnChangePassword);
}

void CLibInfoDlg::fillControls()
{
    m_editPassword->setText(TextCodec::fromGbk(m_szPassword));
    m_editConfirm->setText(TextCodec::fromGbk(m_szConfirm));
    m_textFormat->setText(TextCodec::fromGbk(m_szFormat));
    m_editVersion->setText(QString::number(m_nVersion));
    m_editEncrypt->setText(TextCodec::fromGbk(m_szEncrypt));
    m_editCategory->setText(TextCodec::fromGbk(m_szCategory));
    m_editName->setText(TextCodec::fromGbk(m_szName));
    m_textWordCount->setText(QString::number(m_nWordCount));
    m_editAuthor->setText(TextCodec::fromGbk(m_szAuthor));
    m_editEmail->setText(TextCodec::fromGbk(m_szEmail));
    m_editWebsite->setText(TextCodec::fromGbk(m_szWebsite));
}

// The format and the encryption tag cannot be edited: they keep the header's bytes rather
// than go through text and back.
bool CLibInfoDlg::readControls()
{
    FieldReader reader(this);
    for (const TextField &field : textFields()) {
        if (!reader.text(field.edit, tr(field.caption), field.value, field.limit))
            return false;
    }
    return reader.integer(m_editVersion, kMinVersion, kMaxVersion, &m_nVersion);
}

// Only the controls that the user may edit change; the version and the encryption tag
// stay disabled in every state.
void CLibInfoDlg::setLocked(bool locked)
{
    m_bLocked = locked;
    const QList<QWidget *> editable = {m_grpHeader,  m_grpMaker,   m_editConfirm, m_editCategory,
                                       m_editName,   m_editAuthor, m_editEmail,   m_editWebsite};
    for (QWidget *control : editable)
        control->setEnabled(!locked);
}

// Unlocks at the character that makes the box equal the stored password. Without a
// stored password an emptied box matches as well and empties the confirmation.
void CLibInfoDlg::OnChangePassword()
{
    std::string typed;
    if (!TextCodec::toGbk(m_editPassword->text(), &typed) || typed != m_strStoredPassword)
        return;
    setLocked(false);
    m_editConfirm->setText(TextCodec::fromGbk(m_strStoredPassword));
    m_grpPassword->setTitle(tr("密码设置"));
}

// OK in the locked state closes the dialog as Cancel does: the password has not been
// typed, so the header is not the user's to change, and the empty password box must not
// become the new password.
void CLibInfoDlg::accept()
{
    if (m_bLocked) {
        reject();
        return;
    }
    if (!readControls())
        return;
    if (m_szPassword != m_szConfirm) {
        MessageBox::show(this, tr("两次输入的密码不相同！"));
        return;
    }
    QDialog::accept();
}

CWordLibFileHeader CLibInfoDlg::header() const
{
    CWordLibFileHeader h;
    CWordLibFileHeader::SetText(h.m_szFormat, m_szFormat);
    CWordLibFileHeader::SetText(h.m_szEmail, m_szEmail);
    CWordLibFileHeader::SetText(h.m_szWebsite, m_szWebsite);
    CWordLibFileHeader::SetText(h.m_szName, m_szName);
    CWordLibFileHeader::SetText(h.m_szCategory, m_szCategory);
    CWordLibFileHeader::SetText(h.m_szEncrypt, m_szEncrypt);
    CWordLibFileHeader::SetText(h.m_szPassword, m_szPassword);
    CWordLibFileHeader::SetText(h.m_szAuthor, m_szAuthor);
    h.m_nVersion = uint8_t(m_nVersion & 0xFF);
    return h;
}
