#pragma once

#include <QString>
#include <QStringList>

// Whether a shown text is in the window's language. Words that are the same in both
// languages are allowed: the program's and its maker's names, format and encoding names,
// key names, addresses, file names, font families, and the words of the library shown.
class LanguageCheck
{
public:
    // data: texts of the library and of the machine (font families, file names) that may
    // stand in any window as they are.
    explicit LanguageCheck(QStringList data);

    // Under Chinese: the text holds an English word.
    bool hasEnglish(const QString &text) const;
    // Under English: the text holds a Chinese character.
    bool hasChinese(const QString &text) const;

private:
    QString withoutAllowed(const QString &text) const;

    QStringList m_data;
};
