#pragma once

#include <QTreeView>

#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "platform/commandtarget.h"

class LibraryTreeModel;
class PrivateMessage;
class QAction;

// The library tree in the left pane: the entries grouped under A to Z and "其余" with
// their counts. It owns no entries; it follows the word list's changes through messages
// and asks the word list, by message, to select, add, delete and edit entries.
//
// It also observes the library editor, which tells it when a deletion begins and ends (the
// word list's removal messages come in between: the tree takes them on and changes its
// nodes once, at the end), where entries are inserted and removed (to keep the places of
// its nodes' entries in step), and when an entry's word is about to change (a node shows
// the word it was made with). The main window makes the tree before the word list, so the
// tree hears of a deletion before the word list sends its messages about it.
class CLeftView : public QTreeView, public CDocumentView, public CommandTarget, public LibraryObserver
{
    Q_OBJECT

public:
    enum Command {
        ID_TREE_ADD_WORD = 32789,
        ID_TREE_DELETE_WORD = 32790,
        ID_TREE_EDIT_WORD = 32791,
        ID_TREE_COLLAPSE_ALL = 32792,
        ID_TREE_EXPAND_ALL = 32793,
    };

    explicit CLeftView(CLexicariumDoc *doc, QWidget *parent = nullptr);
    ~CLeftView() override;

    CLexicariumDoc *GetDocument() const { return m_doc; }
    LibraryTreeModel *treeModel() const { return m_model; }
    void OnInitialUpdate() override;

    bool handlesCommand(int id) const override;
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;

    bool AddWordNode(CWordItem *item);
    bool RemoveWordNode(CWordItem *item);
    // Makes the node of the entry at this 1-based position the current one, as the word
    // list's current entry; no node for 0. Asks nothing of the word list in return and
    // opens no closed group.
    void followEntry(int row);
    // The 1-based position in the library of the word node's entry, 0 when the node is
    // not a word node or its entry is not in the library.
    int positionOf(const QModelIndex &node);
    // The context menu's actions, in order (null for the separator).
    QList<QAction *> contextActions() const { return m_contextActions; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // Changes of the library, whoever made them
    void entriesInserted(int first, int count) override;
    void entriesAboutToBeRemoved(const std::vector<int> &positions) override;
    void entriesRemoved(const std::vector<int> &positions) override;
    void entryRefiled(int position) override;
    void entryAboutToChange(int position) override;
    void entryChanged(int position) override;

    void createContextActions();
    void sendWithPosition(int message);
    void OnCollapseAll();
    void OnExpandAll();
    QList<QModelIndex> nodesWithChildren() const;
    CWordItem *selectedWord() const;
    CWordItem *entryAt(int index) const;
    int32_t placeOfAdded(const CWordItem *item);

    CLexicariumDoc *m_doc;
    LibraryTreeModel *m_model;
    QList<QAction *> m_contextActions;
    // Set while the tree changes its own nodes: selection changes it makes then are not
    // the user's and must not move the word list.
    bool m_bUpdating = false;
    // Where the entry of the next node added is expected: the editor reports insertions
    // and refilings before the word list sends the messages that add their nodes.
    int m_nextAddedPlace = -1;
};
