#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wordlist/entrytext.h"
#include "model/entrylist.h"
#include "model/entrystream.h"

// The CSV form of a library's entries: UTF-8, a header row "word,phonetic,meaning,lesson"
// and one record per entry in library order. WordListImport reads it back.
namespace LibraryCsv {

const std::vector<std::string> &columns();

using EntryText::PhoneticForm;

// The CSV text of the entries, transcriptions in the given form. Texts that are not valid
// GBK are written with U+FFFD; each such field adds a line to *warnings.
// delimiter: ',' for CSV, '\t' for tab-separated text.
std::string write(EntryList entries, std::vector<std::string> *warnings,
                  PhoneticForm form = PhoneticForm::Codes, char delimiter = ',');
// The same for some of a library's entries, in the order given.
std::string write(const std::vector<const CWordItem *> &entries, std::vector<std::string> *warnings,
                  PhoneticForm form = PhoneticForm::Codes, char delimiter = ',');

} // namespace LibraryCsv
