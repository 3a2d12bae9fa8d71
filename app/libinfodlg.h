#pragma once

#include <QDialog>
#include <string>

#include "model/wordlibfileheader.h"

class CHoverButton;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// Shows the library's header and lets the user change its descriptive fields and its
// access password. While the library has a password, the fields stay disabled until the
// user types it. The dialog changes nothing itself: its caller stores header() on OK.
class CLibInfoDlg : public QDialog
{
    Q_OBJECT

public:
    // entryCount: the entries the library holds now, which the dialog shows as its word
    // count; the header's count is that of the last save and stale after any edit.
    CLibInfoDlg(const CWordLibFileHeader &header, int entryCount, QWidget *parent = nullptr);

    // The header as accepted: the texts, the version and the password as edited, the
    // format and the encryption tag as they came. Counts and extra bytes are zero; they
    // are not the dialog's to change.
    CWordLibFileHeader header() const;

    // Locked until the stored password is typed.
    bool isLocked() const { return m_bLocked; }

    void accept() override;

private:
    // One edit box whose text goes into a header field.
    struct TextField
    {
        QLineEdit *edit;
        std::string *value;
        const char *caption;   // the label without its colon, for messages
        int limit;             // bytes of GBK
    };

    void createControls();
    QGroupBox *createPasswordGroup();
    QGroupBox *createHeaderGroup();
    QGroupBox *createMakerGroup();
    QLineEdit *addEdit(QFormLayout *form, const char *label, const char *name, int limit);
    QLabel *addText(QFormLayout *form, const char *label, const char *name);
    QList<TextField> textFields();

    void fillControls();
    bool readControls();

    void setLocked(bool locked);
    void OnChangePassword();

    // The header's values as the controls show them, GBK like the header.
    std::string m_szFormat;
    int m_nVersion;
    std::string m_szEncrypt;
    std::string m_szCategory;
    std::string m_szName;
    int m_nWordCount;                 // the entries in memory, not the header's count
    std::string m_szAuthor;
    std::string m_szEmail;
    std::string m_szWebsite;
    std::string m_szPassword;         // the access password box
    std::string m_szConfirm;          // the confirmation box
    std::string m_strStoredPassword;  // without trailing white space
    bool m_bLocked = false;

    QGroupBox *m_grpPassword = nullptr;
    QGroupBox *m_grpHeader = nullptr;
    QGroupBox *m_grpMaker = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QLineEdit *m_editConfirm = nullptr;
    QLabel *m_textFormat = nullptr;
    QLineEdit *m_editVersion = nullptr;
    QLineEdit *m_editEncrypt = nullptr;
    QLineEdit *m_editCategory = nullptr;
    QLineEdit *m_editName = nullptr;
    QLabel *m_textWordCount = nullptr;
    QLineEdit *m_editAuthor = nullptr;
    QLineEdit *m_editEmail = nullptr;
    QLineEdit *m_editWebsite = nullptr;
    CHoverButton *m_btnOK = nullptr;
    CHoverButton *m_btnCancel = nullptr;
};
