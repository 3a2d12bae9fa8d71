#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class CWordItem;

// A read-only view of entries in library order, as a library shows them to its readers:
// the list and the entries themselves cannot be changed through it. It is as cheap to
// pass as a pointer and made implicitly from any list of entries.
class EntryList
{
public:
    using Entries = std::vector<std::unique_ptr<CWordItem>>;

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = const CWordItem *;
        using difference_type = std::ptrdiff_t;
        using pointer = const CWordItem *const *;
        using reference = const CWordItem *;

        const_iterator() = default;
        explicit const_iterator(Entries::const_iterator at) : m_at(at) {}

        const CWordItem *operator*() const { return m_at->get(); }
        const CWordItem *operator[](difference_type n) const { return m_at[n].get(); }
        const_iterator &operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator &operator--() { --m_at; return *this; }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator &operator+=(difference_type n) { m_at += n; return *this; }
        const_iterator &operator-=(difference_type n) { m_at -= n; return *this; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.m_at - b.m_at; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_at <=> b.m_at; }

    private:
        Entries::const_iterator m_at;
    };
    using iterator = const_iterator;

    EntryList() : m_list(&none()) {}
    EntryList(const Entries &list) : m_list(&list) {}   // NOLINT: a view converts implicitly

    size_t size() const { return m_list->size(); }
    bool empty() const { return m_list->empty(); }
    const CWordItem *operator[](size_t index) const { return (*m_list)[index].get(); }
    const CWordItem *at(size_t index) const { return m_list->at(index).get(); }
    // The entry at a 0-based position, or null outside the list.
    const CWordItem *find(long long index) const
    {
        return index >= 0 && size_t(index) < size() ? (*this)[size_t(index)] : nullptr;
    }
    const CWordItem *front() const { return m_list->front().get(); }
    const CWordItem *back() const { return m_list->back().get(); }
    const_iterator begin() const { return const_iterator(m_list->cbegin()); }
    const_iterator end() const { return const_iterator(m_list->cend()); }

private:
    static const Entries &none();

    const Entries *m_list;
};
