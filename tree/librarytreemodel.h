#pragma once

#include <QAbstractItemModel>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/entrylist.h"
#include "tree/groupnodes.h"
#include "tree/pendinginsertions.h"
#include "tree/pendingremovals.h"
#include "tree/treenodedata.h"

class CWordItem;

// The library tree as a model: the root labelled with the library's name, 27 groups ("A"
// to "Z" and "其余") labelled with their counts, and under each group one node per entry,
// labelled with the word as it was when the node was made. Labels are GBK bytes until shown.
//
// A word node shows its entry's word; only while the entry's word differs from the one the
// node was made with does the model keep a copy of the old word (see keepLabel).
class LibraryTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int kGroupCount = 27;
    static constexpr int kOthersGroup = 26;
    static constexpr int NodeDataRole = Qt::UserRole + 1;
    explicit LibraryTreeModel(QObject *parent = nullptr);

    // Replaces every node: the root, the groups and a node for each entry in order.
    void build(const std::string &libraryName, EntryList words);
    void setRootLabel(const std::string &name);
    bool hasGroups() const { return m_bBuilt; }

    // The group an entry with this word is filed under: its first byte, ignoring case, or
    // "其余" for anything but a letter (an empty word included).
    static int groupOf(std::string_view word);

    // place: where the entry stands in the library, 0-based, if known (see GroupNodes).
    // While changes are deferred, both only take the change on and say true.
    bool AddWordNode(const CWordItem *item, int32_t place = GroupNodes::kUnknown);
    bool RemoveWordNode(const CWordItem *item);
    QModelIndex FindWordNode(const CWordItem *item) const;
    // The next node in pre-order, children first whether or not they are expanded.
    QModelIndex GetNextNode(const QModelIndex &node) const;

    // Nodes added and removed from deferChanges on are carried out together by
    // carryOutChanges, which the views hear of as one change of layout instead of one change
    // per node; added nodes join the end of their groups in the order they were added. In
    // between, the entries of nodes to be removed may already be deleted: word nodes show
    // no label then, and nodeData's entry pointers must not be followed.
    void deferChanges();
    void carryOutChanges();
    bool changesDeferred() const { return m_bDeferring; }

    // The entry's word is about to change: its node keeps showing the present word. Once the
    // entry's word is that word again (releaseLabel), the copy is dropped.
    void keepLabel(const CWordItem *item);
    void releaseLabel(const CWordItem *item);

    // Where the node's entry was last known to stand in the library (GroupNodes' places).
    int32_t placeOf(const QModelIndex &node) const;
    void setPlace(const QModelIndex &node, int32_t place);
    // Keep the places in step with the library: count entries inserted at first, or the
    // entries at these ascending places removed.
    void placesInserted(int first, int count);
    void placesRemoved(const std::vector<int> &removed);
    // Entries inserted at once at these ascending positions.
    void placesInsertedAt(const std::vector<int> &inserted);

    QModelIndex rootIndex() const;
    QModelIndex groupIndex(int group) const;
    TreeNodeData nodeData(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // A node's internal id says where its parent is: 0 for the root itself, 1 for a group
    // (its parent is the root), 2 + g for a word node under group g.
    static constexpr quintptr kRootId = 0;
    static constexpr quintptr kGroupId = 1;
    static constexpr quintptr kFirstWordId = 2;

    static bool isWordNode(const QModelIndex &index) { return index.isValid() && index.internalId() >= kFirstWordId; }
    static int groupOfNode(const QModelIndex &index) { return int(index.internalId() - kFirstWordId); }
    QModelIndex wordIndex(int group, int row) const;
    QString groupLabel(int group) const;
    QString wordLabel(const CWordItem *item) const;
    void relabelGroup(int group);
    void removeMarkedNodes(uint32_t groups);
    void appendPendingNodes(uint32_t groups);
    void insertPendingNodes(uint32_t groups);
    void movePersistentIndexesPastMarked();
    QModelIndex afterRemovingMarked(const QModelIndex &index) const;
    bool removalsPending() const { return !m_pending.empty(); }

    bool m_bBuilt = false;
    bool m_bDeferring = false;
    std::string m_rootLabel;
    std::array<GroupNodes, kGroupCount> m_groups;
    PendingRemovals m_pending{kGroupCount};
    PendingInsertions m_added{kGroupCount};
    std::unordered_map<const CWordItem *, std::string> m_keptLabels;
};
