#pragma once

#include <cstdint>
#include <string>

// One entry of a word library. Texts are GBK bytes exactly as the file stores them;
// the transcription holds the codes of the phonetic font and is never converted.
class CWordItem
{
public:
    CWordItem() = default;

    std::string GetWord() const { return m_strWord; }
    std::string GetPhonetic() const { return m_strPhonetic; }
    std::string GetMeaning() const { return m_strMeaning; }
    uint16_t GetLesson() const { return m_nLesson; }

    // Read-only access without a copy, for painting and searching large libraries.
    const std::string &word() const { return m_strWord; }
    const std::string &phonetic() const { return m_strPhonetic; }
    const std::string &meaning() const { return m_strMeaning; }

    void SetWord(std::string word) { m_strWord = std::move(word); }
    void SetPhonetic(std::string phonetic) { m_strPhonetic = std::move(phonetic); }
    void SetMeaning(std::string meaning) { m_strMeaning = std::move(meaning); }
    void SetLesson(uint16_t lesson) { m_nLesson = lesson; }
    void SetItem(std::string word, std::string phonetic, std::string meaning, uint16_t lesson);

private:
    std::string m_strWord;
    std::string m_strPhonetic;
    std::string m_strMeaning;
    uint16_t m_nLesson = 0;
};
