/*
 * Files each library entry under one of 27 groups by its word's first byte and serves the result
 * as a three-level Qt tree: a root, the groups, then word nodes. No parent pointers are kept. A
 * node's internal id gives its level and, for word nodes, its group, so index() and parent() work
 * everything out from the id and the row. Until build has run, rowCount is 0 and the add, find and
 * remove calls do nothing. Each word node keeps the entry pointer and a copy of the word, so its
 * label does not follow later edits.
 */
#include "views/librarytreemodel.h"

#include "model/worditem.h"
#include "platform/textcodec.h"

namespace {

const char kOthersPrefix[] = "\xC6\xE4\xD3\xE0 ";   // 其余 and a space, in GBK

std::string trimmedRight(const std::string &text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'
                       || text[end - 1] == '\n' || text[end - 1] == '\v' || text[end - 1] == '\f'))
        --end;
    return text.substr(0, end);
}

} // namespace

LibraryTreeModel::LibraryTreeModel(QObject *parent) : QAbstractItemModel(parent)
{
    for (int g = 0; g < kGroupCount; ++g)
        m_groups[size_t(g)].prefix = g < 26 ? std::string(1, char('A' + g)) + "    " : kOthersPrefix;
}

int LibraryTreeModel::groupOf(std::string_view word)
{
    // An empty word gets a non-letter key and lands in the others group. Bytes of a GBK character
    // are never ASCII letters, so Chinese words go there too.
    const char key = word.empty() ? '1' : word[0];
    if (key >= 'a' && key <= 'z')
        return key - 'a';
    if (key >= 'A' && key <= 'Z')
        return key - 'A';
    return kOthersGroup;
}

void LibraryTreeModel::build(const std::string &libraryName,
                             const std::vector<std::unique_ptr<CWordItem>> &words)
{
    beginResetModel();
    // Trailing whitespace is stripped here, but setRootLabel takes a name as given.
    m_rootLabel = trimmedRight(libraryName);
    for (Group &group : m_groups)
        group.words.clear();
    for (const auto &item : words)
        m_groups[size_t(groupOf(item->word()))].words.push_back({item.get(), std::string(item->word())});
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

bool LibraryTreeModel::AddWordNode(CWordItem *item)
{
    if (!m_bBuilt)
        return false;
    const int g = groupOf(item->word());
    Group &group = m_groups[size_t(g)];
    // A new node goes to the end of its group, not to a sorted place.
    const int row = int(group.words.size());
    beginInsertRows(groupIndex(g), row, row);
    group.words.push_back({item, std::string(item->word())});
    endInsertRows();
    relabelGroup(g);
    return true;
}

int LibraryTreeModel::findInGroup(int group, const CWordItem *item) const
{
    const auto &words = m_groups[size_t(group)].words;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].item == item)
            return int(i);
    }
    return -1;
}

QModelIndex LibraryTreeModel::FindWordNode(const CWordItem *item) const
{
    if (!m_bBuilt || !item)
        return QModelIndex();
    const int g = groupOf(item->word());
    const int row = findInGroup(g, item);
    // Only the group of the word as it is now is searched, so a node whose entry's word changed
    // group is not found here.
    return row < 0 ? QModelIndex() : createIndex(row, 0, kFirstWordId + quintptr(g));
}

// The node is looked for under the group of the entry's present word first. If the word
// changed without the tree being told, it is looked for everywhere: a node left behind
// would point at an entry that no longer exists.
bool LibraryTreeModel::RemoveWordNode(CWordItem *item)
{
    QModelIndex node = FindWordNode(item);
    // The full scan runs only when the direct lookup failed.
    for (int g = 0; !node.isValid() && m_bBuilt && g < kGroupCount; ++g) {
        const int row = findInGroup(g, item);
        if (row >= 0)
            node = createIndex(row, 0, kFirstWordId + quintptr(g));
    }
    if (!node.isValid())
        return false;
    // The group is taken from the id, so the node is removed from wherever it was found.
    const int g = int(node.internalId() - kFirstWordId);
    beginRemoveRows(groupIndex(g), node.row(), node.row());
    auto &words = m_groups[size_t(g)].words;
    words.erase(words.begin() + node.row());
    endRemoveRows();
    relabelGroup(g);
    return true;
}

void LibraryTreeModel::relabelGroup(int group)
{
    const QModelIndex index = groupIndex(group);
    emit dataChanged(index, index);
}

QString LibraryTreeModel::groupLabel(int group) const
{
    const Group &g = m_groups[size_t(group)];
    // The count follows in brackets, for example "A    [12]".
    return TextCodec::fromGbk(g.prefix + "[" + std::to_string(g.words.size()) + "]");
}

QModelIndex LibraryTreeModel::GetNextNode(const QModelIndex &node) const
{
    if (!node.isValid())
        return QModelIndex();
    if (rowCount(node) > 0)
        return index(0, 0, node);
    // Climbs until some level has a next sibling. Past the last word of the last group, the result
    // is an invalid index.
    for (QModelIndex at = node; at.isValid(); at = at.parent()) {
        const QModelIndex up = at.parent();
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
        // The root's count is the number of groups, however many words they hold.
        data.m_nCount = kGroupCount;
    } else if (index.internalId() == kGroupId) {
        data.m_nCount = int32_t(m_groups[size_t(index.row())].words.size());
    } else {
        const auto &words = m_groups[size_t(index.internalId() - kFirstWordId)].words;
        // The row is checked against the group's size, so a stale index yields no item.
        if (size_t(index.row()) < words.size())
            data.m_pItem = words[size_t(index.row())].item;
    }
    return data;
}

QModelIndex LibraryTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, 0, kRootId);
    if (parent.internalId() == kRootId)
        return createIndex(row, 0, kGroupId);
    // A word node records its parent's row, which is its group number.
    return createIndex(row, 0, kFirstWordId + quintptr(parent.row()));
}

QModelIndex LibraryTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kRootId)
        return QModelIndex();
    if (child.internalId() == kGroupId)
        return rootIndex();
    return groupIndex(int(child.internalId() - kFirstWordId));
}

int LibraryTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_bBuilt)
        return 0;
    // The invisible top level holds exactly one row, the root.
    if (!parent.isValid())
        return 1;
    if (parent.column() != 0)
        return 0;
    if (parent.internalId() == kRootId)
        return kGroupCount;
    if (parent.internalId() == kGroupId)
        return int(m_groups[size_t(parent.row())].words.size());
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
    if (role == NodeDataRole)
        return QVariant::fromValue(quintptr(nodeData(index).m_pItem));
    if (role != Qt::DisplayRole)
        return QVariant();
    if (index.internalId() == kRootId)
        return TextCodec::fromGbk(m_rootLabel);
    if (index.internalId() == kGroupId)
        return groupLabel(index.row());
    const auto &words = m_groups[size_t(index.internalId() - kFirstWordId)].words;
    return size_t(index.row()) < words.size() ? TextCodec::fromGbk(words[size_t(index.row())].label)
                                              : QVariant();
}
