#pragma once

#include <QTreeView>

#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "platform/commandtarget.h"
#include "tree/groupnodes.h"

class LibraryTreeModel;
class PrivateMessage;
class QAction;

// The library tree in the left pane: the entries grouped under A to Z and "其余" with
// their counts. It owns no entries. It hears every change of the library from the library
// editor, keeps what one operation does and changes its nodes once, when the operation
// ends; it asks the word list, by message, to select, add, delete and edit entries. Its
// add, remove and rename messages stay open to any other sender.
class CLeftView : public QTreeView, public CDocumentView, public CommandTarget, public LibraryObserver
{
    Q_OBJECT

public:
    explicit CLeftView(CLexicariumDoc *doc, QWidget *parent = nullptr);
    ~CLeftView() override;

    CLexicariumDoc *GetDocument() const { return m_doc; }
    LibraryTreeModel *treeModel() const { return m_model; }
    void OnInitialUpdate() override;

    bool handlesCommand(int id) const override;
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;

    bool AddWordNode(const CWordItem *item, int32_t place = GroupNodes::kUnknown);
    bool RemoveWordNode(const CWordItem *item);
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
    void operationAboutToBegin() override;
    void operationEnded() override;
    void entriesInserted(int first, int count) override;
    void entriesInsertedAt(const std::vector<int> &positions) override;
    void entriesAboutToBeRemoved(const std::vector<int> &positions) override;
    void entriesRemoved(const std::vector<int> &positions) override;
    void entryAboutToBeRefiled(int position) override;
    void entryRefiled(int position) override;
    void entryAboutToChange(int position) override;
    void entryChanged(int position) override;
    void headerChanged(bool nameChanged) override;

    void createContextActions();
    template <int Message>
    void sendWithPosition();
    void OnCollapseAll();
    void OnExpandAll();
    QList<QModelIndex> nodesWithChildren() const;
    const CWordItem *selectedWord() const;
    const CWordItem *entryAt(int index) const;
    void renameRoot();

    CLexicariumDoc *m_doc;
    LibraryTreeModel *m_model;
    QList<QAction *> m_contextActions;
    // Set while the tree changes its own nodes: selection changes it makes then are not
    // the user's and must not move the word list.
    bool m_bUpdating = false;
    bool m_bRebuild = false;   // the library was filled again from empty: build at the end
};
