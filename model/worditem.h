#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One entry of a word library. Texts are GBK bytes exactly as the file stores them;
// the transcription holds the codes of the phonetic font and is never converted.
//
// A library may hold a million entries, so an entry is small: its three texts lie one
// after another in one piece of item storage (see itemstorage.h), and the entry itself
// is allocated there too. Entries stay where they were made; copies copy the texts.
class CWordItem
{
public:
    CWordItem() = default;
    CWordItem(const CWordItem &other);
    CWordItem(CWordItem &&other) noexcept;
    CWordItem &operator=(const CWordItem &other);
    CWordItem &operator=(CWordItem &&other) noexcept;
    ~CWordItem();

    std::string GetWord() const { return std::string(word()); }
    std::string GetPhonetic() const { return std::string(phonetic()); }
    std::string GetMeaning() const { return std::string(meaning()); }
    uint16_t GetLesson() const { return m_nLesson; }

    // Read-only access without a copy, valid until the entry changes.
    // Never a null pointer, not even for empty texts, so that they go to memcpy safely.
    std::string_view word() const { return {text(), m_nWordLength}; }
    std::string_view phonetic() const { return {text() + m_nWordLength, m_nPhoneticLength}; }
    std::string_view meaning() const { return {text() + m_nWordLength + m_nPhoneticLength, m_nMeaningLength}; }

    void SetWord(std::string_view word) { SetTexts(word, phonetic(), meaning()); }
    void SetPhonetic(std::string_view phonetic) { SetTexts(word(), phonetic, meaning()); }
    void SetMeaning(std::string_view meaning) { SetTexts(word(), phonetic(), meaning); }
    void SetLesson(uint16_t lesson) { m_nLesson = lesson; }
    void SetItem(std::string_view word, std::string_view phonetic, std::string_view meaning, uint16_t lesson);

    static void *operator new(size_t size);
    static void operator delete(void *item);

private:
    const char *text() const { return m_pText ? m_pText : ""; }
    void SetTexts(std::string_view word, std::string_view phonetic, std::string_view meaning);

    const char *m_pText = nullptr;   // null while all three are empty
    uint32_t m_nWordLength = 0;
    uint32_t m_nPhoneticLength = 0;
    uint32_t m_nMeaningLength = 0;
    uint16_t m_nLesson = 0;
};
