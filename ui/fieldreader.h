#pragma once

#include <QString>
#include <functional>
#include <string>

class QLineEdit;
class QWidget;

// Reads a dialog's edits into the values they stand for, one after another. A field that
// cannot be read is reported in a message box owned by the dialog and gets the focus with
// its text selected; the reading then stops (each call returns false). Every dialog reads
// through it, so refusals read alike and take the focus alike.
class FieldReader
{
public:
    // showField, when given, brings a refused field into view (its tab, say) before the message.
    explicit FieldReader(QWidget *dialog, std::function<void(QLineEdit *)> showField = {})
        : m_dialog(dialog), m_showField(std::move(showField))
    {
    }

    // Text as GBK bytes, the way the library stores it; at most maxBytes of them when given.
    bool text(QLineEdit *edit, const QString &caption, std::string *gbk, int maxBytes = -1);
    // Text that is printed, never stored in a library, as GBK bytes.
    bool printedText(QLineEdit *edit, const QString &caption, std::string *gbk);
    // Phonetic symbols as the codes of the phonetic font.
    bool phonetic(QLineEdit *edit, std::string *codes);
    // A whole number within low to high.
    bool integer(QLineEdit *edit, int low, int high, int *value);

private:
    bool refuse(QLineEdit *edit, const QString &message);

    QWidget *m_dialog;
    std::function<void(QLineEdit *)> m_showField;
};
