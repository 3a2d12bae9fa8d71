/*
 * Runs an import. run settles the encoding and format, then takes the input piece by piece and
 * hands each piece's entries to the sink before reading the next. readRecords drives a LineReader
 * or a CsvReader through the same calls and takes a header only from the first piece. Row problems
 * go into the report as skipped rows, or in strict mode refuse the whole file.
 */
#include "wordlist/wordlistimport.h"

#include <cerrno>
#include <memory>

#include "model/worditem.h"
#include "wordlist/csvreader.h"
#include "wordlist/decodingreader.h"
#include "wordlist/linereader.h"
#include "wordlist/rowentryreader.h"

WordListImport::WordListImport(CsvPieces::Read read, std::string source, Options options)
    : m_read(std::move(read)), m_source(std::move(source)), m_options(std::move(options))
{
}

bool WordListImport::refuse(int line, int column, const std::string &message)
{
    // Gives "source:line:column: message" and returns false, so callers can return the result
    // directly.
    m_refusal = m_source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    return false;
}

// Strict mode refuses the file at the row's first problem.
bool WordListImport::skipRow(std::vector<ImportReport::Problem> problems, int lineOffset)
{
    // Reader lines count from the piece's start; the offset makes them count from the file's
    // start.
    for (ImportReport::Problem &problem : problems)
        problem.line += lineOffset;
    if (m_options.strict) {
        m_refusal = ImportReport::problemLine(m_source, problems.front());
        return false;
    }
    m_report.addSkippedRow(std::move(problems));
    return true;
}

// The first row names the columns when it can; otherwise it is the first entry.
bool WordListImport::takeHeader(const CsvRecord &record)
{
    // Columns given in the options win, and whether the first row is then a header comes from
    // those options, not from its text.
    if (m_options.columns) {
        m_columns = *m_options.columns;
        return m_columns.fromHeaderRow();
    }
    std::vector<std::string> texts;
    for (const CsvField &field : record.fields)
        texts.push_back(field.text);
    if (WordListColumns::fromHeader(texts, &m_columns)) {
        for (const int ignored : m_columns.ignoredFields())
            m_report.addNote("column " + std::to_string(ignored + 1) + " \"" + texts[size_t(ignored)]
                             + "\" is not a part of an entry and was left out");
        return true;
    }
    // Without a header the defaults depend on the format: a list of lines is word, then meaning.
    m_columns = m_format == WordListFormat::Format::Lines ? WordListColumns::wordAndMeaning()
                                                          : WordListColumns::standard();
    return false;
}

template <class Reader>
bool WordListImport::readRecords(Reader &reader, bool first, int firstLine, EntryStream::WordList *entries)
{
    const int offset = firstLine - 1;
    bool atHeader = first;
    std::optional<RowEntryReader> rows;
    CsvRecord record;
    for (;;) {
        while (reader.next(&record)) {
            if (atHeader) {
                atHeader = false;
                const bool header = takeHeader(record);
                m_report.setReading(TextEncoding::name(m_encoding), WordListFormat::name(m_format),
                                    (header ? "columns " : "no header, columns ") + m_columns.describe());
                if (header)
                    continue;
            }
            if (RowEntryReader::isBlank(record))
                continue;
            // Built lazily, after the header, so it copies the columns takeHeader settled.
            if (!rows)
                rows.emplace(m_columns, RowEntryReader::Settings{m_options.phonetic, m_options.replaceUnstorable, m_encoding});
            auto item = std::make_unique<CWordItem>();
            std::vector<ImportReport::Problem> problems;
            RowEntryReader::Changes changes;
            // Entries go out only with a fully read row; a failed row's changes never reach the
            // report.
            if (rows->read(record, item.get(), &problems, &changes)) {
                entries->push_back(std::move(item));
                m_report.addReplaced(changes.replaced);
                for (const std::string &change : changes.normalised)
                    m_report.addNormalisation(change);
            } else if (!skipRow(std::move(problems), offset)) {
                return false;
            }
        }
        // A reader stops at either the end or an error. An error that refuses the whole input ends
        // the import; any other becomes a skipped row, and reading resumes only if the reader
        // recovers.
        if (!reader.failed())
            return true;
        const CsvError &error = reader.error();
        if (reader.refusedWhole())
            return refuse(error.at.line + offset, error.at.column, error.message);
        if (!skipRow({{error.at.line, error.at.column, error.message, ""}}, offset))
            return false;
        if (!reader.recover())
            return true;
    }
}

bool WordListImport::readPiece(std::string_view piece, bool first, int firstLine, EntryStream::WordList *entries)
{
    if (m_format == WordListFormat::Format::Lines) {
        LineReader reader(piece, first);
        return readRecords(reader, first, firstLine, entries);
    }
    CsvReader reader(piece, first, WordListFormat::delimiter(m_format));
    return readRecords(reader, first, firstLine, entries);
}

WordListImport::Outcome WordListImport::run(const Sink &sink)
{
    DecodingReader decoder(m_read, m_options.encoding);
    m_bytesRead = [&decoder] { return decoder.bytesRead(); };
    // Clears m_bytesRead on every return, since it captures decoder, which dies with this call.
    const struct Forget {
        std::function<unsigned long long()> &f;
        ~Forget() { f = nullptr; }
    } forget{m_bytesRead};
    if (!decoder.start()) {
        m_readError = errno;
        return Outcome::ReadError;
    }
    m_encoding = decoder.encoding();
    m_format = m_options.format != WordListFormat::Format::Auto ? m_options.format
                                                                : WordListFormat::detect(decoder.startText(), m_source);
    m_report.setReading(TextEncoding::name(m_encoding), WordListFormat::name(m_format), "");
    CsvPieces pieces([&decoder](char *data, size_t size) { return decoder.read(data, size); }, m_options.maxHeld);
    pieces.setQuotesMatter(m_format != WordListFormat::Format::Lines);
    std::string piece;
    int firstLine = 1;
    for (;;) {
        // Read before next() moves past the start, so only the first piece is read as the file's
        // start and may take the header.
        const bool first = pieces.atStart();
        const CsvPieces::Result got = pieces.next(&piece, &firstLine);
        if (got == CsvPieces::Result::TooLong)
            return Outcome::TooLong;
        if (got == CsvPieces::Result::ReadError) {
            m_readError = pieces.error();
            return Outcome::ReadError;
        }
        if (got == CsvPieces::Result::End)
            return Outcome::Done;
        EntryStream::WordList entries;
        if (!readPiece(piece, first, firstLine, &entries))
            return Outcome::Refused;
        m_report.addImported(entries.size());
        // The sink gets each piece's entries before the next piece is read, so they are not all
        // held at once; returning false stops the import.
        if (!sink(entries))
            return Outcome::Stopped;
    }
}
