#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <tuple>

class CHoverButton;
class CWordItem;
class QLineEdit;

// "查找单词": finds the first entry whose fields equal the filled-in find fields, and
// overwrites the current entry with the replace fields. Find again with the same find
// fields ("查找下一个") goes on to the next entry that matches after the current one. Modeless; it reaches the grid only
// through messages to the main window, and the grid enables and disables its Replace
// button with messages of its own.
class CFindWordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFindWordDlg(QWidget *parent = nullptr);
    ~CFindWordDlg() override;

    std::string m_strFindWord;       // GBK
    std::string m_strFindPhonetic;   // codes
    std::string m_strFindMeaning;    // GBK
    int m_nFindLesson = 0;
    std::string m_strReplaceWord;
    std::string m_strReplacePhonetic;
    std::string m_strReplaceMeaning;
    int m_nReplaceLesson = 0;

    QLineEdit *edit(const char *name) const;
    CHoverButton *findButton() const { return m_btnFind; }
    CHoverButton *replaceButton() const { return m_btnReplace; }
    CHoverButton *closeButton() const { return m_btnClose; }

protected:
    bool event(QEvent *event) override;

private:
    void OnFind();
    void OnReplace();
    // Reads every field in the exchange order; at the first refused one, its message, the
    // focus on it and false.
    bool UpdateData();
    QLineEdit *addEdit(const char *name, bool phonetic);
    void forgetLastFind();

    using Criteria = std::tuple<std::string, std::string, std::string, int>;
    std::optional<Criteria> m_lastFind;   // the find fields of the last Find

    CHoverButton *m_btnFind;
    CHoverButton *m_btnReplace;
    CHoverButton *m_btnClose;
};
