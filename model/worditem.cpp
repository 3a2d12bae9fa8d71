#include "model/worditem.h"

void CWordItem::SetItem(std::string word, std::string phonetic, std::string meaning,
                        uint16_t lesson)
{
    m_strWord = std::move(word);
    m_strPhonetic = std::move(phonetic);
    m_strMeaning = std::move(meaning);
    m_nLesson = lesson;
}
