#pragma once

#include <QPointer>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "find/findoptions.h"
#include "find/foundoccurrence.h"
#include "find/searchtext.h"

class CLexicariumDoc;
class QObject;
class QWidget;
class WordGridAccess;
struct FindTextInfo;

// Find Text's work on the grid: finding an occurrence and selecting it in the cell editor,
// replacing the one found, Replace All, and repeating the last search from the grid (F3,
// Shift+F3). Replace acts only on the occurrence found last, while the editor still selects
// it unchanged; otherwise it finds the next occurrence first. Every change goes through the
// library editor.
class TextFinder
{
public:
    // dialog: the open Find Text dialog, or null; it hears where the next search starts.
    TextFinder(CLexicariumDoc *doc, WordGridAccess *grid, const QPointer<QObject> &dialog);

    void find(FindTextInfo &request);
    void replace(const QString &replacement);
    void replaceAll(const FindTextInfo &request);
    // Repeats the last search downward or upward; false when there was none yet.
    bool repeat(bool down);

    // Windows to keep off the row of an occurrence found; null ones are skipped.
    void setWindowsToClear(std::initializer_list<const QPointer<QObject> *> windows) { m_windowsToClear = windows; }

private:
    struct Search
    {
        QString text;
        FindOptions options;
    };

    void show(const TextMatch &match);
    TextPosition startAtCurrentCell(bool down) const;
    bool holdsFound() const;
    void notice(SearchNotice notice) const;

    CLexicariumDoc *m_pDocument;
    WordGridAccess *m_grid;
    const QPointer<QObject> &m_dialog;
    FoundOccurrence m_found;
    std::optional<Search> m_last;
    std::vector<const QPointer<QObject> *> m_windowsToClear;
};
