#include "languagecheck.h"

#include <QRegularExpression>
#include <algorithm>

LanguageCheck::LanguageCheck(QStringList data) : m_data(std::move(data))
{
    m_data.removeAll(QString());
    // Longest first, so that a family name is taken whole before a shorter one inside it.
    std::sort(m_data.begin(), m_data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString LanguageCheck::withoutAllowed(const QString &text) const
{
    static const QRegularExpression allowed(QStringLiteral(
        "https?://\\S+|\\S+@\\S+|"                                   // addresses
        "#[\\w-]+#|"                                                 // template fields, printed as typed
        "[\\w.*-]*/\\S*|[\\w.*-]+\\.(bwl|csv|tsv|txt|pdf|bak)\\b|"    // paths, file names and patterns
        "\\b(Lexicarium|vador|CSV|TSV|PDF|GBK|GB18030|UTF-8|UTF-16LE|UTF-16BE|UTF-16|BOM)\\b|U\\+[0-9A-F]{4,6}\\b|"   // code points
        // Paper sizes and units, which Qt's Chinese names with their standard names beside.
        "\\b(Letter|Legal|Executive|Envelope|Folio|Ledger|Tabloid|Architect|Note|Quarto|Statement|Super|"
        "Postcard|Double|Fan-fold|Monarch|Personal|Invite|Italian|JIS|ANSI|DL|in|mm|pt|DD|CC)\\b|"
        "\\b(Ctrl|Shift|Alt|Del|Ins|Home|End|PgUp|PgDown|Esc|Tab|Enter|F\\d+)\\b|"   // key names
        "ˈwelkəm|5welkEm"));                                        // the phonetic samples
    QString rest = text;
    for (const QString &item : m_data)
        rest.replace(item, QStringLiteral(" "));
    return rest.replace(allowed, QStringLiteral(" "));
}

bool LanguageCheck::hasEnglish(const QString &text) const
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return withoutAllowed(text).contains(word);
}

bool LanguageCheck::hasChinese(const QString &text) const
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return withoutAllowed(text).contains(chinese);
}
