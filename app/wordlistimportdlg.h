#pragma once

#include <QDialog>
#include <QList>
#include <string>

#include "wordlist/wordlistimport.h"
#include "wordlist/wordlistpreview.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

// The first rows of a word list as they would be imported, with the encoding, the format
// and the column of each field that the program guessed; the user may change any of them
// (the guess of an encoding can be wrong: short GBK text may be valid UTF-8 too).
class WordListImportDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPreviewRows = 12;

    // start: the file's first bytes; whole: they are all of it.
    WordListImportDlg(const QString &path, std::string start, bool whole, const QString &where,
                      QWidget *parent = nullptr);

    WordListImport::Options options() const;
    const WordListPreview &preview() const { return m_preview; }

private:
    void refresh();
    void showColumns();
    void fillRows();
    TextEncoding::Encoding chosenEncoding() const;
    WordListFormat::Format chosenFormat() const;

    QString m_path;
    std::string m_start;
    bool m_bWhole;
    WordListPreview m_preview;
    QComboBox *m_encoding;
    QComboBox *m_format;
    QComboBox *m_phonetic;
    QCheckBox *m_header;
    QCheckBox *m_replace;
    QLabel *m_guess;
    QTableWidget *m_table;
    QList<QComboBox *> m_columns;
};
