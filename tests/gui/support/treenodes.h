#pragma once

// The word nodes of a library tree, to compare before and after a step: which nodes a
// change took out and put in, written as the words their labels show.

#include <QModelIndex>
#include <string>
#include <tuple>
#include <vector>

#include "tree/librarytreemodel.h"

namespace treetest {

struct WordNode
{
    const CWordItem *item;
    int group;
    std::string label;   // UTF-8

    bool operator==(const WordNode &other) const
    {
        return std::tie(item, group, label) == std::tie(other.item, other.group, other.label);
    }
};

// Every word node, group by group, in the groups' order.
inline std::vector<WordNode> wordNodes(const LibraryTreeModel &model)
{
    std::vector<WordNode> out;
    for (int g = 0; g < LibraryTreeModel::kGroupCount; ++g) {
        const QModelIndex group = model.groupIndex(g);
        for (int row = 0; row < model.rowCount(group); ++row) {
            const QModelIndex node = model.index(row, 0, group);
            out.push_back({model.nodeData(node).m_pItem, g, node.data().toString().toStdString()});
        }
    }
    return out;
}

// "-'old', +'new'": the nodes that went, then the nodes that came, each in tree order;
// "-" when nothing changed.
inline std::string nodeChanges(const std::vector<WordNode> &before, const std::vector<WordNode> &after)
{
    const auto contains = [](const std::vector<WordNode> &nodes, const WordNode &node) {
        for (const WordNode &n : nodes)
            if (n == node)
                return true;
        return false;
    };
    std::string out;
    const auto note = [&](char sign, const WordNode &node) {
        out += (out.empty() ? "" : ", ") + std::string(1, sign) + "'" + node.label + "'";
    };
    for (const WordNode &node : before)
        if (!contains(after, node))
            note('-', node);
    for (const WordNode &node : after)
        if (!contains(before, node))
            note('+', node);
    return out.empty() ? "-" : out;
}

} // namespace treetest
