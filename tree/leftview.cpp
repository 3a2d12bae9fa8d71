/*
 * Shows the library as a QTreeView over a LibraryTreeModel and keeps it in step with the library
 * editor. Between operationAboutToBegin and operationEnded, the editor's notifications are passed
 * to the model, which holds them back and applies them together at the end. When the whole library
 * is filled again from empty, the notifications are dropped and the model is rebuilt instead. User
 * actions travel the other way: a new current node, or a context menu command, is sent as a
 * message carrying the entry's 1-based position. m_bUpdating is raised around every change the
 * view makes itself, so currentChanged does not echo those changes back.
 */
#include "tree/leftview.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "grid/entryrows.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "tree/entrypositions.h"
#include "tree/librarytreemodel.h"

namespace {

struct ContextItem
{
    int id;
    const char *text;
};

// contextMenuEvent pairs m_contextActions with these rows by index, so both lists must keep the
// same length and order; the row with a null text is the separator.
const ContextItem kContextItems[] = {
    {ID_TREE_ADD_WORD, QT_TRANSLATE_NOOP("CLeftView", "添加单词")},
    {ID_TREE_DELETE_WORD, QT_TRANSLATE_NOOP("CLeftView", "删除单词")},
    {ID_TREE_EDIT_WORD, QT_TRANSLATE_NOOP("CLeftView", "编辑单词")},
    {0, nullptr},
    {ID_TREE_COLLAPSE_ALL, QT_TRANSLATE_NOOP("CLeftView", "全部关闭")},
    {ID_TREE_EXPAND_ALL, QT_TRANSLATE_NOOP("CLeftView", "全部展开")},
};

} // namespace

CLeftView::CLeftView(CLexicariumDoc *doc, QWidget *parent)
    : QTreeView(parent), m_doc(doc), m_model(new LibraryTreeModel(this))
{
    setObjectName(QStringLiteral("libraryTree"));
    setAccessibleName(tr("词库目录"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_model);
    createContextActions();
    // The destructor undoes both registrations, in reverse order.
    m_doc->AddView(this);
    m_doc->editor().addObserver(this);
}

CLeftView::~CLeftView()
{
    m_doc->editor().removeObserver(this);
    m_doc->RemoveView(this);
}

void CLeftView::createContextActions()
{
    for (const ContextItem &item : kContextItems) {
        if (!item.text) {
            // A null keeps the separator's slot, so that indices still match kContextItems.
            m_contextActions << nullptr;
            continue;
        }
        auto *action = new QAction(tr(item.text), this);
        // The id in the object name lets each action be found by its command.
        action->setObjectName(QStringLiteral("treeCommand%1").arg(item.id));
        const int id = item.id;
        // id is copied into the lambda. The action is parented to the view, so it goes away with
        // it.
        connect(action, &QAction::triggered, this, [this, id] { onCommand(id); });
        m_contextActions << action;
    }
}

void CLeftView::OnInitialUpdate()
{
    // The reset and the collapse may move the current node; m_bUpdating keeps that from reaching
    // the word list.
    m_bUpdating = true;
    m_model->build(m_doc->library().header().m_szName, m_doc->library().entries());
    collapseAll();
    m_bUpdating = false;
}

bool CLeftView::AddWordNode(const CWordItem *item, int32_t place)
{
    m_bUpdating = true;
    const bool added = m_model->AddWordNode(item, place);
    m_bUpdating = false;
    // The model refuses only before it is built.
    if (!added)
        MessageBox::show(this, tr("建立项目出错！"));
    return added;
}

bool CLeftView::RemoveWordNode(const CWordItem *item)
{
    m_bUpdating = true;
    const bool removed = m_model->RemoveWordNode(item);
    m_bUpdating = false;
    return removed;
}

void CLeftView::followEntry(int row)
{
    const CWordItem *item = entryAt(EntryRows::positionOf(row));
    // Moving between the fields of one entry is the common case; it needs no search.
    if (item && m_model->nodeData(currentIndex()).m_pItem == item
        && selectionModel()->isSelected(currentIndex()))
        return;
    const QModelIndex node = item ? m_model->FindWordNode(item) : QModelIndex();
    // When the entry has no node and nothing is current, both indexes are invalid and nothing
    // changes.
    if (node == currentIndex())
        return;
    m_bUpdating = true;
    // Making a node current scrolls to it, and scrolling opens the groups above it.
    const bool autoScrolling = hasAutoScroll();
    // Autoscroll is off while the node becomes current, so a node in a collapsed group does not
    // open it. The view scrolls afterwards only when both the group and the root are open.
    setAutoScroll(false);
    if (node.isValid())
        selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
    setAutoScroll(autoScrolling);
    if (node.isValid() && isExpanded(node.parent()) && isExpanded(node.parent().parent()))
        scrollTo(node);
    m_bUpdating = false;
}

const CWordItem *CLeftView::entryAt(int index) const
{
    return m_doc->library().entries().find(index);
}

// The node's place is checked against the library and, when the entry has moved without
// the tree hearing of it, looked for from there; either way the node remembers the answer.
int CLeftView::positionOf(const QModelIndex &node)
{
    const CWordItem *item = m_model->nodeData(node).m_pItem;
    if (!item)
        return 0;
    // A hint that no longer points at the entry is corrected. When the entry is gone, index is -1
    // and the hint stays as it was.
    const int index = EntryPositions::indexNear(m_doc->library().entries(), item, m_model->placeOf(node));
    if (index >= 0)
        m_model->setPlace(node, index);
    // The header makes this 0 when index is -1.
    return EntryRows::rowOf(index);
}

void CLeftView::operationAboutToBegin()
{
    // Until operationEnded, nodes that are added or removed are only recorded in the model.
    m_model->deferChanges();
}

// A library filled again from empty in one operation (a deletion of everything undone) is
// built afresh at the end, as for a library just opened: cheaper than a node at a time.
void CLeftView::operationEnded()
{
    m_bUpdating = true;
    if (m_bRebuild) {
        m_bRebuild = false;
        m_model->build(m_doc->library().header().m_szName, m_doc->library().entries());
    } else {
        m_model->carryOutChanges();
    }
    m_bUpdating = false;
}

void CLeftView::entriesInserted(int first, int count)
{
    // Inserting as many entries as the library now holds, during a deferred operation, means the
    // library was empty before. Undoing the deletion of all 300 entries inserts 300 into a library
    // of 300. From then on, every notification in the operation is ignored.
    if (m_bRebuild || (m_model->changesDeferred() && size_t(count) == m_doc->library().entries().size())) {
        m_bRebuild = true;
        return;
    }
    // Existing places are shifted first, so the new nodes' places i are not shifted again.
    m_model->placesInserted(first, count);
    for (int i = first; i < first + count; ++i)
        AddWordNode(entryAt(i), i);
}

void CLeftView::entriesInsertedAt(const std::vector<int> &positions)
{
    if (m_bRebuild)
        return;
    m_model->placesInsertedAt(positions);
    for (int position : positions)
        AddWordNode(entryAt(position), position);
}

void CLeftView::entriesAboutToBeRemoved(const std::vector<int> &positions)
{
    if (m_bRebuild)
        return;
    // Nodes go while their entries still stand, since entryAt needs the position. Places close up
    // only in entriesRemoved, after the entries are gone.
    for (int position : positions)
        RemoveWordNode(entryAt(position));
}

void CLeftView::entriesRemoved(const std::vector<int> &positions)
{
    if (m_bRebuild)
        return;
    m_model->placesRemoved(positions);
}

void CLeftView::entryAboutToBeRefiled(int position)
{
    if (m_bRebuild)
        return;
    // A refiled entry may belong to another group now, so its node is removed here and added again
    // at the new position.
    RemoveWordNode(entryAt(position));
}

void CLeftView::entryRefiled(int position)
{
    if (m_bRebuild)
        return;
    AddWordNode(entryAt(position), position);
}

void CLeftView::entryAboutToChange(int position)
{
    if (m_bRebuild)
        return;
    // The model holds the word as it was. entryChanged releases it only if the word came out the
    // same; otherwise the node shows the old word until it is removed.
    m_model->keepLabel(entryAt(position));
}

void CLeftView::entryChanged(int position)
{
    if (m_bRebuild)
        return;
    m_model->releaseLabel(entryAt(position));
}

void CLeftView::headerChanged(bool nameChanged)
{
    if (nameChanged)
        renameRoot();
}

void CLeftView::renameRoot()
{
    m_model->setRootLabel(m_doc->library().header().m_szName);
}

bool CLeftView::event(QEvent *event)
{
    if (!PrivateMessage::isPrivate(event))
        return QTreeView::event(event);
    // Only the three tree messages are handled here; any other event or message goes to QTreeView.
    auto *m = static_cast<PrivateMessage *>(event);
    switch (m->message()) {
    case WM_TREE_REMOVE_WORD:
        RemoveWordNode(&payloadOf<WM_TREE_REMOVE_WORD>(*m));
        return true;
    case WM_TREE_ADD_WORD:
        // A node added by message has no known place, so the first positionOf call searches for it
        // from the end of the library.
        AddWordNode(&payloadOf<WM_TREE_ADD_WORD>(*m));
        return true;
    case WM_TREE_RENAME_ROOT:
        renameRoot();
        return true;
    default:
        return QTreeView::event(event);
    }
}

void CLeftView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    // Changes the view makes itself are not sent to the word list.
    if (m_bUpdating)
        return;
    int position = positionOf(current);
    // Position 0 means the node is not a word node or its entry is gone, and nothing is sent.
    if (position > 0)
        SendMessage<WM_VIEW_SELECT_WORD>(mainMessageWindow(), std::as_const(position));
}

const CWordItem *CLeftView::selectedWord() const
{
    return m_model->nodeData(currentIndex()).m_pItem;
}

template <int Message>
void CLeftView::sendWithPosition()
{
    const int position = positionOf(currentIndex());
    if (position > 0)
        SendMessage<Message>(mainMessageWindow(), position);
}

// A right click opens the menu without moving the selection: its commands act on the
// node that was selected before.
void CLeftView::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted without the base class seeing it, so the selection stays; only the
    // focus moves to the tree.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void CLeftView::contextMenuEvent(QContextMenuEvent *event)
{
    setFocus(Qt::PopupFocusReason);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("treeContextMenu"));
    for (int i = 0; i < m_contextActions.size(); ++i) {
        QAction *action = m_contextActions[i];
        if (!action) {
            menu.addSeparator();
            continue;
        }
        // Enabled state is worked out again each time the menu opens, from the current node; i
        // indexes both lists.
        action->setEnabled(isCommandEnabled(kContextItems[i].id));
        menu.addAction(action);
    }
    menu.exec(event->globalPos());
}

bool CLeftView::handlesCommand(int id) const
{
    switch (id) {
    case ID_TREE_ADD_WORD:
    case ID_TREE_DELETE_WORD:
    case ID_TREE_EDIT_WORD:
    case ID_TREE_COLLAPSE_ALL:
    case ID_TREE_EXPAND_ALL:
    // The print commands are claimed here, but isCommandEnabled reports them as disabled.
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PRINT_SETUP:
        return true;
    default:
        return false;
    }
}

bool CLeftView::isCommandEnabled(int id) const
{
    switch (id) {
    case ID_TREE_DELETE_WORD:
    case ID_TREE_EDIT_WORD:
        return selectedWord() != nullptr;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PRINT_SETUP:
        return false;   // printing belongs to the word list
    default:
        return true;
    }
}

void CLeftView::onCommand(int id)
{
    switch (id) {
    case ID_TREE_ADD_WORD:
        SendMessage<WM_VIEW_ADD_WORD>(mainMessageWindow());
        break;
    case ID_TREE_DELETE_WORD:
        // Delete and edit go to the word list with the current node's position. Nothing is sent
        // when that position is 0.
        sendWithPosition<WM_VIEW_DELETE_WORD>();
        break;
    case ID_TREE_EDIT_WORD:
        sendWithPosition<WM_VIEW_EDIT_WORD>();
        break;
    case ID_TREE_COLLAPSE_ALL:
        OnCollapseAll();
        break;
    case ID_TREE_EXPAND_ALL:
        OnExpandAll();
        break;
    default:
        break;
    }
}

// Flips every node that has children, in pre-order: a collapsed tree opens completely, an
// open one closes. Only the root and the groups have children, so the walk goes from one
// group to the next instead of through every word node.
void CLeftView::OnCollapseAll()
{
    for (QModelIndex node : nodesWithChildren())
        setExpanded(node, !isExpanded(node));
}

void CLeftView::OnExpandAll()
{
    for (QModelIndex node : nodesWithChildren())
        setExpanded(node, true);
}

// The root comes first, then each group that has at least one word, in group order, which keeps
// the walk in pre-order. Empty groups are left out because they cannot be expanded. The list is
// empty before the model is built.
QList<QModelIndex> CLeftView::nodesWithChildren() const
{
    QList<QModelIndex> nodes;
    const QModelIndex root = m_model->rootIndex();
    if (!root.isValid())
        return nodes;
    nodes << root;
    for (int g = 0; g < LibraryTreeModel::kGroupCount; ++g) {
        const QModelIndex group = m_model->groupIndex(g);
        if (m_model->rowCount(group) > 0)
            nodes << group;
    }
    return nodes;
}
