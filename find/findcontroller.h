#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "platform/commandtarget.h"

class CLexicariumDoc;
class CWordItem;
class PrivateMessage;
class QWidget;
class TextFinder;
class WordGridAccess;
struct FindTextInfo;
enum class SearchNotice;

// Find Word, Find Text and go-to for the word grid. It opens the two modeless dialogs,
// answers their requests on the grid through its narrow interface, and keeps the quick-find
// box's text. The dialogs and the quick-find box address the word list: the controller
// hears their messages there. Every change goes through the library editor, as in-place
// editing does.
class FindController : public QObject, public CommandTarget
{
    Q_OBJECT

public:
    // grid's widget must outlive the controller's use of it; the dialogs belong to dialogOwner.
    FindController(CLexicariumDoc *doc, WordGridAccess *grid, QWidget *dialogOwner, QObject *parent = nullptr);
    ~FindController() override;

    // Find Word, Find Text and go-to to the quick-find box's word.
    bool handlesCommand(int id) const override;
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;

    // The grid placed its editor (true) or dropped its current cell (false): Replace of
    // Find Word acts on the cell being edited.
    void setReplaceTarget(bool editing);

    const std::string &quickFindText() const { return m_strQuickFind; }
    QObject *findWordDialog() const { return m_pFindWordDlg; }
    QObject *findTextDialog() const { return m_pFindTextDlg; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onPrivateMessage(const PrivateMessage &message);
    void OnFindWord();
    void OnFindText();
    void OnGoTo();
    void onFindWordFind(const CWordItem &pattern);
    void onFindWordFindNext(const CWordItem &pattern);
    void onFindWordReplace(const CWordItem &values);
    void selectFoundEntry(int index);
    void OnFindAgain(bool down);
    int findEntry(const CWordItem &pattern, int mask) const;
    void showFindNotice(SearchNotice notice);
    const CWordItem *currentEntry() const;

    CLexicariumDoc *m_pDocument;
    WordGridAccess *m_grid;
    QWidget *m_dialogOwner;
    std::string m_strQuickFind;
    QPointer<QObject> m_pFindWordDlg;
    QPointer<QObject> m_pFindTextDlg;
    std::unique_ptr<TextFinder> m_textFinder;
};
