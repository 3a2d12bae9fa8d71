#pragma once

#include <QWidget>
#include <string>

class QCheckBox;
class QLineEdit;

// The sheet's second page: header and footer with their templates, the duplex placement of
// the header, and the fields of an entry that are printed. Templates are GBK, as stored.
class CPageSetupPagePage : public QWidget
{
    Q_OBJECT

public:
    explicit CPageSetupPagePage(QWidget *parent = nullptr);

    bool m_bPrintMeaning = false;
    bool m_bPrintWord = false;
    bool m_bPrintNumber = false;
    bool m_bPrintLesson = false;
    bool m_bPrintPhonetic = false;
    bool m_bPrintHeader = false;
    std::string m_strHeader;
    std::string m_strFooter;
    bool m_bPrintFooter = false;
    bool m_bMirrorHeader = false;

    // Members into the controls; each template edit enabled as its box says.
    void putIntoControls();
    // The controls into the members; false, with the message and the edit, for a template
    // that GBK cannot hold.
    bool readControls(QString *message, QLineEdit **field);

    QCheckBox *box(const char *name) const;
    QLineEdit *headerEdit() const { return m_editHeader; }
    QLineEdit *footerEdit() const { return m_editFooter; }

private:
    struct Switch
    {
        QCheckBox *box;
        bool *member;
    };
    std::vector<Switch> switches() const;
    QCheckBox *addBox(const char *name, const char *text);

    QLineEdit *m_editHeader;
    QLineEdit *m_editFooter;
};
