#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wordlist/csvreader.h"
#include "wordlist/entrytext.h"
#include "model/entrylist.h"
#include "model/entrystream.h"

// The CSV form of a library's entries: UTF-8, a header row "word,phonetic,meaning,lesson"
// and one record per entry in library order.
namespace LibraryCsv {

const std::vector<std::string> &columns();

using EntryText::PhoneticForm;

// The CSV text of the entries, transcriptions in the given form. Texts that are not valid
// GBK are written with U+FFFD; each such field adds a line to *warnings.
// delimiter: ',' for CSV, '\t' for tab-separated text.
std::string write(EntryList entries, std::vector<std::string> *warnings,
                  PhoneticForm form = PhoneticForm::Codes, char delimiter = ',');

// All or nothing: on success *entries holds every record's entry, on failure it is
// untouched and *error tells where the first problem is.
bool read(std::string_view csv, EntryStream::WordList *entries, CsvError *error,
          PhoneticForm form = PhoneticForm::Codes);

// The same for one piece of a longer text (see CsvPieces), whose first line is the text's
// firstLine; only the first piece starts with the header row.
bool readPiece(std::string_view piece, bool first, int firstLine, EntryStream::WordList *entries,
               CsvError *error, PhoneticForm form = PhoneticForm::Codes);

} // namespace LibraryCsv
