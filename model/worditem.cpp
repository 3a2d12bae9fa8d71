/*
 * Implements an entry's copying, moving and text storage. The three texts are packed into one
 * block from item storage and only their lengths are kept. The entry objects themselves come from
 * the same storage through class-level new and delete. Copies build a fresh block, while moves
 * hand the block over and leave the source reading as three empty texts.
 */
#include "model/worditem.h"

#include <cstring>
#include <utility>

#include "model/itemstorage.h"

CWordItem::CWordItem(const CWordItem &other) : m_nLesson(other.m_nLesson)
{
    // `m_pText` starts null from its member initializer, and `SetTexts` builds a new block from
    // the views into `other`.
    SetTexts(other.word(), other.phonetic(), other.meaning());
}

// The source ends with a null block and zero lengths, which read as three empty texts; its lesson
// is left as it was.
CWordItem::CWordItem(CWordItem &&other) noexcept
    : m_pText(std::exchange(other.m_pText, nullptr)), m_nWordLength(std::exchange(other.m_nWordLength, 0)),
      m_nPhoneticLength(std::exchange(other.m_nPhoneticLength, 0)),
      m_nMeaningLength(std::exchange(other.m_nMeaningLength, 0)), m_nLesson(other.m_nLesson)
{
}

CWordItem &CWordItem::operator=(const CWordItem &other)
{
    if (this != &other) {
        SetTexts(other.word(), other.phonetic(), other.meaning());
        m_nLesson = other.m_nLesson;
    }
    return *this;
}

CWordItem &CWordItem::operator=(CWordItem &&other) noexcept
{
    if (this != &other) {
        // Our own block is released before `other`'s is taken, so it is not lost.
        ItemStorage::release(m_pText);
        m_pText = std::exchange(other.m_pText, nullptr);
        m_nWordLength = std::exchange(other.m_nWordLength, 0);
        m_nPhoneticLength = std::exchange(other.m_nPhoneticLength, 0);
        m_nMeaningLength = std::exchange(other.m_nMeaningLength, 0);
        m_nLesson = other.m_nLesson;
    }
    return *this;
}

CWordItem::~CWordItem()
{
    ItemStorage::release(m_pText);
}

void CWordItem::SetItem(std::string_view word, std::string_view phonetic, std::string_view meaning,
                        uint16_t lesson)
{
    SetTexts(word, phonetic, meaning);
    m_nLesson = lesson;
}

// The new texts are copied before the old piece goes, since they may lie in it.
void CWordItem::SetTexts(std::string_view word, std::string_view phonetic, std::string_view meaning)
{
    const size_t total = word.size() + phonetic.size() + meaning.size();
    char *text = nullptr;
    // A zero total leaves the text null, as the field's rule requires. For word "ab", phonetic ""
    // and meaning "xyz" the block is 5 bytes, "ab" then "xyz", with lengths 2, 0 and 3.
    if (total > 0) {
        text = static_cast<char *>(ItemStorage::allocate(total, false));
        char *at = text;
        for (const std::string_view part : {word, phonetic, meaning}) {
            // An empty view may carry a null data pointer, which `memcpy` must not get even for
            // zero bytes.
            if (!part.empty())
                std::memcpy(at, part.data(), part.size());
            at += part.size();
        }
    }
    ItemStorage::release(m_pText);
    m_pText = text;
    m_nWordLength = uint32_t(word.size());
    m_nPhoneticLength = uint32_t(phonetic.size());
    m_nMeaningLength = uint32_t(meaning.size());
}

void *CWordItem::operator new(size_t size)
{
    static_assert(alignof(CWordItem) <= alignof(void *), "item storage aligns to pointers");
    return ItemStorage::allocate(size, true);
}

void CWordItem::operator delete(void *item)
{
    ItemStorage::release(item);
}
