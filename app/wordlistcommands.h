#pragma once

#include <QString>

#include "wordlist/wordlistimport.h"

class CLexicariumDoc;
class CLexicariumView;
class QMimeData;
class QWidget;

// The File menu's word-list commands: "导入单词…" brings a CSV, TSV or plain list into the open
// library after the current entry, as one operation of the library editor, and tells what it
// left out and what it changed; "导出单词…" writes the library or the selected entries as CSV
// or TSV for spreadsheets.
class WordListCommands
{
public:
    WordListCommands(QWidget *parent, CLexicariumDoc *doc, CLexicariumView *grid);

    void importWords();
    // The preview dialog for the file, then the import; false when nothing came in.
    bool importFile(const QString &path);
    void exportWords();

    static bool isWordList(const QString &path);
    // The first word list among dropped files, or an empty text.
    static QString droppedWordList(const QMimeData *data);

private:
    bool runImport(const QString &path, const WordListImport::Options &options);

    QWidget *m_parent;
    CLexicariumDoc *m_doc;
    CLexicariumView *m_grid;
};
