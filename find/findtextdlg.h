#pragma once

#include <QDialog>
#include <QString>

class CHoverButton;
class QLineEdit;
class QRadioButton;

// "查找文字": steps through the occurrences of a text in the words, transcriptions and
// meanings, downward or upward, and replaces the one found. Modeless. The dialog keeps
// where the next search starts; the grid reports it after every match.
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

    QLineEdit *findEdit() const { return m_editFind; }
    QLineEdit *replaceEdit() const { return m_editReplace; }
    QRadioButton *upButton() const { return m_radioUp; }
    QRadioButton *downButton() const { return m_radioDown; }
    CHoverButton *findButton() const { return m_btnFind; }
    CHoverButton *replaceButton() const { return m_btnReplace; }
    CHoverButton *closeButton() const { return m_btnClose; }

protected:
    bool event(QEvent *event) override;

private:
    void OnFind();
    void OnReplace();
    void UpdateData();

    QLineEdit *m_editFind;
    QLineEdit *m_editReplace;
    QRadioButton *m_radioDown;
    QRadioButton *m_radioUp;
    CHoverButton *m_btnFind;
    CHoverButton *m_btnReplace;
    CHoverButton *m_btnClose;
};
