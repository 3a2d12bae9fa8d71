#pragma once

#include <QDialog>
#include <QString>

class CHoverButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;
struct FindTextInfo;

// "查找文字": steps through the occurrences of a text in the words, transcriptions and
// meanings, downward or upward, with or without the case of ASCII letters and as whole
// words or anywhere; replaces the one found, or all of them at once. Modeless. The dialog
// keeps where the next search starts; the grid reports it after every match. With no text
// to find, nothing can be found or replaced.
class CFindTextDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFindTextDlg(QWidget *parent = nullptr);
    ~CFindTextDlg() override;

    QString m_strFindText;
    QString m_strReplaceText;
    int m_nItem = 0;
    int m_nField = 1;
    int m_nOffset = 0;
    bool m_bDown = true;
    bool m_bMatchCase = true;
    bool m_bWholeWord = false;

    QLineEdit *findEdit() const { return m_editFind; }
    QLineEdit *replaceEdit() const { return m_editReplace; }
    QRadioButton *upButton() const { return m_radioUp; }
    QRadioButton *downButton() const { return m_radioDown; }
    CHoverButton *findButton() const { return m_btnFind; }
    QCheckBox *matchCaseBox() const { return m_checkMatchCase; }
    QCheckBox *wholeWordBox() const { return m_checkWholeWord; }
    CHoverButton *replaceButton() const { return m_btnReplace; }
    CHoverButton *replaceAllButton() const { return m_btnReplaceAll; }
    CHoverButton *closeButton() const { return m_btnClose; }

protected:
    bool event(QEvent *event) override;

private:
    void OnFind();
    void OnReplace();
    void OnReplaceAll();
    void UpdateData();
    FindTextInfo request() const;
    void enableActions();

    QLineEdit *m_editFind;
    QLineEdit *m_editReplace;
    QRadioButton *m_radioDown;
    QRadioButton *m_radioUp;
    QCheckBox *m_checkMatchCase;
    QCheckBox *m_checkWholeWord;
    CHoverButton *m_btnFind;
    CHoverButton *m_btnReplace;
    CHoverButton *m_btnReplaceAll;
    CHoverButton *m_btnClose;
};
