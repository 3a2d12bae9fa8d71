#pragma once

#include <QAbstractItemModel>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "views/treenodedata.h"

class CWordItem;

// The library tree as a model: the root labelled with the library's name, 27 groups ("A"
// to "Z" and "其余") labelled with their counts, and under each group one node per entry,
// labelled with the word as it was when the node was made. Labels are GBK bytes until shown.
class LibraryTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int kGroupCount = 27;
    static constexpr int kOthersGroup = 26;
    static constexpr int NodeDataRole = Qt::UserRole + 1;

    explicit LibraryTreeModel(QObject *parent = nullptr);

    // Replaces every node: the root, the groups and a node for each entry in order.
    void build(const std::string &libraryName, const std::vector<std::unique_ptr<CWordItem>> &words);
    void setRootLabel(const std::string &name);
    bool hasGroups() const { return m_bBuilt; }

    // The group an entry with this word is filed under: its first byte, ignoring case, or
    // "其余" for anything but a letter (an empty word included).
    static int groupOf(std::string_view word);

    bool AddWordNode(CWordItem *item);
    bool RemoveWordNode(CWordItem *item);
    QModelIndex FindWordNode(const CWordItem *item) const;
    // The next node in pre-order, children first whether or not they are expanded.
    QModelIndex GetNextNode(const QModelIndex &node) const;

    QModelIndex rootIndex() const;
    QModelIndex groupIndex(int group) const;
    TreeNodeData nodeData(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct WordNode
    {
        CWordItem *item;
        std::string label;
    };
    struct Group
    {
        std::string prefix;   // five bytes: the letter and four spaces, or "其余" and a space
        std::deque<WordNode> words;
    };

    // A node's internal id says where its parent is: 0 for the root itself, 1 for a group
    // (its parent is the root), 2 + g for a word node under group g.
    static constexpr quintptr kRootId = 0;
    static constexpr quintptr kGroupId = 1;
    static constexpr quintptr kFirstWordId = 2;

    int findInGroup(int group, const CWordItem *item) const;
    QString groupLabel(int group) const;
    void relabelGroup(int group);

    bool m_bBuilt = false;
    std::string m_rootLabel;
    std::array<Group, kGroupCount> m_groups;
};
