#pragma once

#include <QDialog>

#include "wordlist/entrytext.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

// How to write the library's words out: all of them or the selected ones, CSV or TSV, with a
// byte order mark for spreadsheet programs, transcriptions as symbols or as font codes.
class WordListExportDlg : public QDialog
{
    Q_OBJECT

public:
    WordListExportDlg(int selected, QWidget *parent = nullptr);

    bool selectionOnly() const;
    bool tabSeparated() const;
    bool byteOrderMark() const;
    EntryText::PhoneticForm phoneticForm() const;

private:
    QRadioButton *m_selection;
    QComboBox *m_format;
    QCheckBox *m_bom;
    QComboBox *m_phonetic;
};
