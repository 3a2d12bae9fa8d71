/*
 * Serves a three-level tree to Qt views: one root, kGroupCount groups, and under each group the
 * word nodes held in its GroupNodes. An index shows its level by its internal id: kRootId,
 * kGroupId, or kFirstWordId plus the group for a word node, whose row is its row in that group.
 * Changes come either one at a time, each with its own row insertion or removal, or, after
 * deferChanges, as records in m_pending and m_added that carryOutChanges applies together. Until
 * build has run, rowCount, rootIndex and groupIndex all give nothing.
 */
#include "tree/librarytreemodel.h"

#include "model/worditem.h"
#include "platform/textcodec.h"
#include "platform/visibletext.h"

namespace {


// Drops trailing spaces, tabs, line ends, vertical tabs and form feeds, and only at the end of the
// name.
std::string trimmedRight(const std::string &text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'
                       || text[end - 1] == '\n' || text[end - 1] == '\v' || text[end - 1] == '\f'))
        --end;
    return text.substr(0, end);
}

QString groupPrefix(int group)
{
    // A to Z get their letter and four spaces, the others group gets its translated name and one
    // space. groupLabel then adds the count, as in "B    [12]".
    return group < LibraryTreeModel::kOthersGroup ? QLatin1Char(char('A' + group)) + QStringLiteral("    ")
                                                  : LibraryTreeModel::tr("其余") + QLatin1Char(' ');
}

QString fromGbk(std::string_view bytes)
{
    return TextCodec::fromGbk(bytes.data(), qsizetype(bytes.size()));
}

// A word's label: its start, far wider than the pane, so that a huge word costs no more to
// measure and draw than a long one.
QString labelOf(std::string_view word)
{
    constexpr qsizetype kLabelCharacters = 256;
    return VisibleText::fromGbk(word, kLabelCharacters).withEllipsis();
}

} // namespace

LibraryTreeModel::LibraryTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

// Only the first byte counts. a to z and A to Z give 0 to 25, whatever the case. An empty word is
// treated like '1', and that byte, like any byte outside the letters, gives kOthersGroup.
int LibraryTreeModel::groupOf(std::string_view word)
{
    const char key = word.empty() ? '1' : word[0];
    if (key >= 'a' && key <= 'z')
        return key - 'a';
    if (key >= 'A' && key <= 'Z')
        return key - 'A';
    return kOthersGroup;
}

// Each group's nodes are counted first, so that every group holds exactly what it needs.
void LibraryTreeModel::build(const std::string &libraryName, EntryList words)
{
    beginResetModel();
    m_rootLabel = trimmedRight(libraryName);
    // A build drops every deferred change: the new nodes come straight from the library.
    m_bDeferring = false;
    m_pending.clear();
    m_added.clear();
    m_keptLabels.clear();
    // Each entry's group is kept from the counting pass, so groupOf runs once per entry. A node's
    // place is its index i.
    std::vector<uint8_t> groupOfEntry(words.size());
    std::array<size_t, kGroupCount> counts{};
    for (size_t i = 0; i < words.size(); ++i)
        ++counts[groupOfEntry[i] = uint8_t(groupOf(words[i]->word()))];
    for (int g = 0; g < kGroupCount; ++g) {
        m_groups[size_t(g)].clear();
        m_groups[size_t(g)].reserve(counts[size_t(g)]);
    }
    for (size_t i = 0; i < words.size(); ++i)
        m_groups[groupOfEntry[i]].append(words[i], int32_t(i));
    m_bBuilt = true;
    endResetModel();
}

void LibraryTreeModel::setRootLabel(const std::string &name)
{
    if (!m_bBuilt)
        return;
    m_rootLabel = name;
    const QModelIndex root = rootIndex();
    emit dataChanged(root, root);
}

bool LibraryTreeModel::AddWordNode(const CWordItem *item, int32_t place)
{
    if (!m_bBuilt)
        return false;
    const int g = groupOf(item->word());
    // While changes are deferred, the node waits in m_added with its group and place, and no rows
    // go in until carryOutChanges.
    if (m_bDeferring) {
        m_added.add(g, item, place);
        return true;
    }
    GroupNodes &nodes = m_groups[size_t(g)];
    // A new node joins the end of its group, not its place in word order.
    const int row = int(nodes.size());
    beginInsertRows(groupIndex(g), row, row);
    nodes.append(item, place);
    endInsertRows();
    // The group's label shows its count, so the label changes too.
    relabelGroup(g);
    return true;
}

QModelIndex LibraryTreeModel::wordIndex(int group, int row) const
{
    // The group is held in the internal id, so parent() can find it from the index alone.
    return createIndex(row, 0, kFirstWordId + quintptr(group));
}

QModelIndex LibraryTreeModel::FindWordNode(const CWordItem *item) const
{
    if (!m_bBuilt || !item)
        return QModelIndex();
    const int g = groupOf(item->word());
    const int row = m_groups[size_t(g)].find(item);
    return row < 0 ? QModelIndex() : wordIndex(g, row);
}

// The node is looked for under the group of the entry's present word first. If the word
// changed without the tree being told, it is looked for everywhere: a node left behind
// would point at an entry that no longer exists.
bool LibraryTreeModel::RemoveWordNode(const CWordItem *item)
{
    // A node that is still waiting in m_added is dropped from there. Any other node is recorded in
    // m_pending, to be marked when the changes are carried out.
    if (m_bDeferring && m_bBuilt) {
        const int g = groupOf(item->word());
        // A node still to be added goes with the label it kept: the entry may come back
        // under another letter within the same change.
        if (m_added.drop(g, item))
            m_keptLabels.erase(item);
        else
            m_pending.add(g, item);
        return true;
    }
    QModelIndex node = FindWordNode(item);
    for (int g = 0; !node.isValid() && m_bBuilt && g < kGroupCount; ++g) {
        const int row = m_groups[size_t(g)].find(item);
        if (row >= 0)
            node = wordIndex(g, row);
    }
    if (!node.isValid())
        return false;
    const int g = groupOfNode(node);
    beginRemoveRows(groupIndex(g), node.row(), node.row());
    m_groups[size_t(g)].erase(size_t(node.row()));
    // The kept label goes with the node.
    m_keptLabels.erase(item);
    endRemoveRows();
    relabelGroup(g);
    return true;
}

void LibraryTreeModel::deferChanges()
{
    m_bDeferring = true;
}

// The nodes change in one change of layout: persistent indexes (the views' current node,
// their selection, the expanded groups) move with their nodes or become invalid, and
// every group keeps its place and its expansion.
void LibraryTreeModel::carryOutChanges()
{
    // markNodes marks the pending nodes and returns one bit per group touched. Removals in groups
    // 0 and 3 give 0b1001.
    const uint32_t removed = m_pending.empty() ? 0 : m_pending.markNodes(m_groups);
    m_pending.clear();
    const uint32_t added = m_added.groups();
    const uint32_t touched = removed | added;
    if (touched == 0) {
        m_bDeferring = false;
        return;
    }
    // With only additions, rows are inserted without a change of layout.
    if (removed == 0) {
        insertPendingNodes(added);
        return;
    }
    QList<QPersistentModelIndex> parents;
    for (int g = 0; g < kGroupCount; ++g) {
        if (touched & (1u << g))
            parents << groupIndex(g);
    }
    emit layoutAboutToBeChanged(parents);
    // Persistent indexes move while the marks are still in place, because afterRemovingMarked
    // counts them.
    if (removed)
        movePersistentIndexesPastMarked();
    removeMarkedNodes(removed);
    appendPendingNodes(added);
    // Every node left shows an entry of the library again.
    m_bDeferring = false;
    emit layoutChanged(parents);
    // The range from the first touched group to the last also relabels the groups between them,
    // which are siblings under the root.
    emit dataChanged(parents.first(), parents.last());
}

void LibraryTreeModel::movePersistentIndexesPastMarked()
{
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << afterRemovingMarked(index);
    changePersistentIndexList(before, after);
}

// Nodes that only arrive join the ends of their groups, one insertion of rows per group,
// so that a view can take in a few new rows without a change of layout.
void LibraryTreeModel::insertPendingNodes(uint32_t groups)
{
    m_bDeferring = false;
    for (int g = 0; g < kGroupCount; ++g) {
        if (!(groups & (1u << g)))
            continue;
        const GroupNodes &added = m_added.group(g);
        GroupNodes &nodes = m_groups[size_t(g)];
        const int first = int(nodes.size());
        // One insertion per group covers all its new rows: a group of 10 that gains 3 inserts rows
        // 10 to 12.
        beginInsertRows(groupIndex(g), first, first + int(added.size()) - 1);
        nodes.append(added);
        endInsertRows();
        relabelGroup(g);
    }
    m_added.clear();
}

void LibraryTreeModel::appendPendingNodes(uint32_t groups)
{
    for (int g = 0; g < kGroupCount; ++g) {
        if (groups & (1u << g))
            m_groups[size_t(g)].append(m_added.group(g));
    }
    m_added.clear();
}

QModelIndex LibraryTreeModel::afterRemovingMarked(const QModelIndex &index) const
{
    if (!isWordNode(index))
        return index;
    const GroupNodes &nodes = m_groups[size_t(groupOfNode(index))];
    const size_t row = size_t(index.row());
    // A marked node, or a row past the end of the group, has no row after removal, so its
    // persistent index becomes invalid.
    if (row >= nodes.size() || nodes.isMarked(row))
        return QModelIndex();
    int newRow = 0;
    // The new row is the number of unmarked rows above it: row 4, with rows 1 and 2 marked,
    // becomes row 2.
    for (size_t r = 0; r < row; ++r)
        newRow += !nodes.isMarked(r);
    return wordIndex(groupOfNode(index), newRow);
}

void LibraryTreeModel::removeMarkedNodes(uint32_t groups)
{
    for (int g = 0; g < kGroupCount; ++g) {
        if (!(groups & (1u << g)))
            continue;
        GroupNodes &nodes = m_groups[size_t(g)];
        // The kept labels of nodes about to go are dropped; the loop stops at once when no label
        // is kept.
        for (size_t row = 0; !m_keptLabels.empty() && row < nodes.size(); ++row) {
            if (nodes.isMarked(row))
                m_keptLabels.erase(nodes.item(row));
        }
        nodes.removeMarked();
    }
}

void LibraryTreeModel::keepLabel(const CWordItem *item)
{
    // try_emplace keeps the label already held, so across two changes of one entry the oldest word
    // stays.
    if (m_bBuilt && item)
        m_keptLabels.try_emplace(item, item->word());
}

void LibraryTreeModel::releaseLabel(const CWordItem *item)
{
    const auto kept = m_keptLabels.find(item);
    // The label is released only when the word came out as it was, so a changed word keeps showing
    // its old label until its node is removed.
    if (kept != m_keptLabels.end() && std::string_view(kept->second) == std::string_view(item->word()))
        m_keptLabels.erase(kept);
}

int32_t LibraryTreeModel::placeOf(const QModelIndex &node) const
{
    if (!isWordNode(node))
        return GroupNodes::kUnknown;
    const GroupNodes &nodes = m_groups[size_t(groupOfNode(node))];
    // A row past the end gives kUnknown instead of reading outside the group.
    return size_t(node.row()) < nodes.size() ? nodes.place(size_t(node.row())) : GroupNodes::kUnknown;
}

void LibraryTreeModel::setPlace(const QModelIndex &node, int32_t place)
{
    if (!isWordNode(node))
        return;
    GroupNodes &nodes = m_groups[size_t(groupOfNode(node))];
    // A marked node's place holds the mark, and writing a place over it would unmark the node.
    if (size_t(node.row()) < nodes.size() && !nodes.isMarked(size_t(node.row())))
        nodes.setPlace(size_t(node.row()), place);
}

void LibraryTreeModel::placesInserted(int first, int count)
{
    for (GroupNodes &nodes : m_groups)
        nodes.shiftPlaces(first, count);
    // Nodes waiting in m_added hold places too, so they move with the others.
    m_added.shiftPlaces(first, count);
}

void LibraryTreeModel::placesInsertedAt(const std::vector<int> &inserted)
{
    for (GroupNodes &nodes : m_groups)
        nodes.spreadPlaces(inserted);
    m_added.spreadPlaces(inserted);
}

void LibraryTreeModel::placesRemoved(const std::vector<int> &removed)
{
    for (GroupNodes &nodes : m_groups)
        nodes.closeUpPlaces(removed);
    m_added.closeUpPlaces(removed);
}

void LibraryTreeModel::relabelGroup(int group)
{
    const QModelIndex index = groupIndex(group);
    emit dataChanged(index, index);
}

QString LibraryTreeModel::groupLabel(int group) const
{
    return groupPrefix(group) + QStringLiteral("[%1]").arg(m_groups[size_t(group)].size());
}

QString LibraryTreeModel::wordLabel(const CWordItem *item) const
{
    // The lookup is skipped when no label is kept.
    if (!m_keptLabels.empty()) {
        const auto kept = m_keptLabels.find(item);
        if (kept != m_keptLabels.end())
            return labelOf(kept->second);
    }
    return labelOf(item->word());
}

// Gives the next node in pre-order: the first child if there is one, else the next sibling of the
// node or of its nearest ancestor that has one. It is invalid after the last node.
QModelIndex LibraryTreeModel::GetNextNode(const QModelIndex &node) const
{
    if (!node.isValid())
        return QModelIndex();
    if (rowCount(node) > 0)
        return index(0, 0, node);
    for (QModelIndex at = node; at.isValid(); at = at.parent()) {
        const QModelIndex up = at.parent();
        // rowCount of the invalid parent is 1, so the climb ends at the root.
        if (at.row() + 1 < rowCount(up))
            return index(at.row() + 1, 0, up);
    }
    return QModelIndex();
}

QModelIndex LibraryTreeModel::rootIndex() const
{
    return m_bBuilt ? createIndex(0, 0, kRootId) : QModelIndex();
}

QModelIndex LibraryTreeModel::groupIndex(int group) const
{
    return m_bBuilt ? createIndex(group, 0, kGroupId) : QModelIndex();
}

TreeNodeData LibraryTreeModel::nodeData(const QModelIndex &index) const
{
    TreeNodeData data;
    if (!index.isValid())
        return data;
    if (index.internalId() == kRootId) {
        data.m_nCount = kGroupCount;
    } else if (index.internalId() == kGroupId) {
        data.m_nCount = int32_t(m_groups[size_t(index.row())].size());
    } else {
        const GroupNodes &nodes = m_groups[size_t(groupOfNode(index))];
        if (size_t(index.row()) < nodes.size())
            data.m_pItem = nodes.item(size_t(index.row()));
    }
    return data;
}

QModelIndex LibraryTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // rowCount checks the parent, so an index is made only for a row that exists.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, 0, kRootId);
    if (parent.internalId() == kRootId)
        return createIndex(row, 0, kGroupId);
    // A group's row is its group number, so parent.row() names the group.
    return wordIndex(parent.row(), row);
}

QModelIndex LibraryTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kRootId)
        return QModelIndex();
    if (child.internalId() == kGroupId)
        return rootIndex();
    return groupIndex(groupOfNode(child));
}

int LibraryTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_bBuilt)
        return 0;
    // There is one root row even when the library is empty.
    if (!parent.isValid())
        return 1;
    if (parent.column() != 0)
        return 0;
    if (parent.internalId() == kRootId)
        return kGroupCount;
    if (parent.internalId() == kGroupId)
        return int(m_groups[size_t(parent.row())].size());
    return 0;
}

int LibraryTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant LibraryTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The item pointer travels as an integer; it is 0 for the root and the groups.
    if (role == NodeDataRole)
        return QVariant::fromValue(quintptr(nodeData(index).m_pItem));
    if (role != Qt::DisplayRole)
        return QVariant();
    if (index.internalId() == kRootId)
        return fromGbk(m_rootLabel);
    if (index.internalId() == kGroupId)
        return groupLabel(index.row());
    const CWordItem *item = nodeData(index).m_pItem;
    // While a deferred operation has removals waiting, word nodes show nothing. A node marked for
    // removal may point at an entry that is already gone, so its word is not read.
    return item && !(m_bDeferring && removalsPending()) ? wordLabel(item) : QVariant();
}
