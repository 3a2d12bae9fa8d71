#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/entrystream.h"
#include "model/worditem.h"
#include "wordlist/csvpieces.h"
#include "wordlist/csvreader.h"
#include "wordlist/entrytext.h"
#include "wordlist/importreport.h"
#include "wordlist/textencoding.h"
#include "wordlist/wordlistcolumns.h"
#include "wordlist/wordlistformat.h"

// Reads a word list (CSV, TSV or plain lines; UTF-8, UTF-16 or GBK) into entries, a piece at
// a time so that memory does not grow with the input. A row that cannot be an entry is left
// out and reported, the rest comes in; in strict mode the first problem refuses the file.
// The bwl tool and the window both import through this one class.
class WordListImport
{
public:
    struct Options
    {
        WordListFormat::Format format = WordListFormat::Format::Auto;
        TextEncoding::Encoding encoding = TextEncoding::Encoding::Auto;
        EntryText::PhoneticForm phonetic = EntryText::PhoneticForm::Codes;
        bool strict = false;
        bool replaceUnstorable = false;
        std::optional<WordListColumns> columns;   // instead of the header's or the usual order
        size_t maxHeld = 2 * size_t(0x7FFFFFFF) + 16;   // the most bytes one record may take
    };

    enum class Outcome { Done, Refused, TooLong, ReadError, Stopped };

    // Takes the entries of one piece; false stops the import.
    using Sink = std::function<bool(EntryStream::WordList &entries)>;

    WordListImport(CsvPieces::Read read, std::string source, Options options);

    Outcome run(const Sink &sink);

    const ImportReport &report() const { return m_report; }
    // Why the file was refused: "file:line:column: message".
    const std::string &refusal() const { return m_refusal; }
    int readError() const { return m_readError; }
    // Whether the first row named the columns.
    bool hadHeader() const { return m_columns.fromHeaderRow(); }
    TextEncoding::Encoding encoding() const { return m_encoding; }
    WordListFormat::Format format() const { return m_format; }
    unsigned long long bytesRead() const { return m_bytesRead ? m_bytesRead() : 0; }

private:
    template <class Reader>
    bool readRecords(Reader &reader, bool first, int firstLine, EntryStream::WordList *entries);
    bool readPiece(std::string_view piece, bool first, int firstLine, EntryStream::WordList *entries);
    bool takeHeader(const CsvRecord &record);
    bool refuse(int line, int column, const std::string &message);
    bool skipRow(std::vector<ImportReport::Problem> problems, int lineOffset);

    CsvPieces::Read m_read;
    std::string m_source;
    Options m_options;
    ImportReport m_report;
    WordListColumns m_columns;
    TextEncoding::Encoding m_encoding = TextEncoding::Encoding::Utf8;
    WordListFormat::Format m_format = WordListFormat::Format::Csv;
    std::function<unsigned long long()> m_bytesRead;
    std::string m_refusal;
    int m_readError = 0;
};
