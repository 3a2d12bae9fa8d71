#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CWordItem;

// The word nodes of one group of the library tree, in their order: the entry each node
// shows, and the 0-based place in the library where that entry was last known to stand
// (negative when unknown). A place is only a hint: whoever uses it checks it against the
// library.
class GroupNodes
{
public:
    static constexpr int32_t kUnknown = -1;

    size_t size() const { return m_items.size(); }
    const CWordItem *item(size_t row) const { return m_items[row]; }
    int32_t place(size_t row) const { return m_places[row]; }
    void setPlace(size_t row, int32_t place) { m_places[row] = place; }

    void reserve(size_t count);
    void clear();
    void append(const CWordItem *item, int32_t place);
    // Appends the other nodes, in their order, with their places.
    void append(const GroupNodes &other);
    void erase(size_t row);
    // The row of the entry's node, or -1.
    int find(const CWordItem *item) const;

    // Marks the node to be taken out by removeMarked; marked nodes keep their rows until then.
    void mark(size_t row) { m_places[row] = kMarked; }
    bool isMarked(size_t row) const { return m_places[row] == kMarked; }
    // Takes out the marked nodes, keeping the order of the others.
    void removeMarked();

    // Places at or after first move on by count, as entries are inserted before them.
    void shiftPlaces(int32_t first, int32_t count);
    // Places move back by the number of removed places before them; removed is ascending.
    void closeUpPlaces(const std::vector<int> &removed);
    // Places move on as entries are inserted at once at these ascending positions.
    void spreadPlaces(const std::vector<int> &inserted);

private:
    static constexpr int32_t kMarked = -2;

    std::vector<const CWordItem *> m_items;
    std::vector<int32_t> m_places;
};
