#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Keeps tabs and line breaks that arrive in a one-line field by paste, drop or middle
// click out of its text: what was put in becomes one line (see PastedText::asOneLine).
// Only the characters just put in are changed; text the field already held, set by the
// program from a library, keeps its tabs and line breaks and stays editable.
class LinePasteGuard : public QObject
{
    Q_OBJECT

public:
    // Guards edit, once however often it is called; the guard lives as long as the field.
    static void guard(QLineEdit *edit);
    // Guards every line edit of the application as it is first shown.
    static void guardEveryLineEdit();

private:
    explicit LinePasteGuard(QLineEdit *edit);
    void onEdited(const QString &text);

    QLineEdit *m_edit;
    QString m_before;   // the text before the latest change
    bool m_bMending = false;
};
