#pragma once

#include <QWidget>

class QCheckBox;
class FieldReader;
class QLineEdit;
class PrintLayoutChoice;
class TemplateFieldButton;
struct PrintSettings;

// The sheet's second page: header and footer with their templates, the duplex placement of
// the header, and the fields of an entry that are printed. Templates are GBK, as stored. It
// works on that part of the sheet's settings.
class CPageSetupPagePage : public QWidget
{
    Q_OBJECT

public:
    explicit CPageSetupPagePage(PrintSettings &settings, QWidget *parent = nullptr);

    // The settings into the controls; each template edit enabled as its box says.
    void putIntoControls();
    // The controls into the settings; false, with the message and the edit, for a template
    // that GBK cannot hold.
    bool readControls(FieldReader &reader);

    QCheckBox *box(const char *name) const;
    QLineEdit *headerEdit() const { return m_editHeader; }
    QLineEdit *footerEdit() const { return m_editFooter; }
    TemplateFieldButton *headerFields() const { return m_headerFields; }
    TemplateFieldButton *footerFields() const { return m_footerFields; }

private:
    struct Switch
    {
        QCheckBox *box;
        bool *member;
    };
    std::vector<Switch> switches() const;
    QCheckBox *addBox(const char *name, const char *text);

    PrintSettings &m_settings;
    QLineEdit *m_editHeader;
    QLineEdit *m_editFooter;
    PrintLayoutChoice *m_layoutChoice;
    TemplateFieldButton *m_headerFields;
    TemplateFieldButton *m_footerFields;
};
