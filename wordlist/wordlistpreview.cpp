/*
 * Builds a preview from the start of a file held in memory. It decodes the bytes, picks the format
 * and reads non-blank rows through one shared loop that works with either LineReader or CsvReader.
 * The first row becomes the header when WordListColumns::fromHeader accepts it; otherwise the
 * default columns for the format are used.
 */
#include "wordlist/wordlistpreview.h"

#include <algorithm>
#include <cstring>

#include "wordlist/csvreader.h"
#include "wordlist/decodingreader.h"
#include "wordlist/linereader.h"

namespace {

template <class Reader>
std::vector<std::vector<std::string>> readRows(Reader &reader, size_t maxRows)
{
    std::vector<std::vector<std::string>> rows;
    CsvRecord record;
    while (rows.size() < maxRows) {
        if (!reader.next(&record)) {
            // When next fails, recover decides whether reading can go on past the bad record;
            // false ends the rows read so far.
            if (!reader.recover())
                break;
            continue;
        }
        std::vector<std::string> fields;
        for (const CsvField &field : record.fields)
            fields.push_back(field.text);
        // Rows whose fields are all empty are dropped and do not count toward maxRows.
        if (std::any_of(fields.begin(), fields.end(), [](const std::string &f) { return !f.empty(); }))
            rows.push_back(std::move(fields));
    }
    return rows;
}

} // namespace

WordListPreview WordListPreview::make(const std::string &bytes, bool whole, const std::string &fileName,
                                      TextEncoding::Encoding encoding, WordListFormat::Format format, size_t maxRows)
{
    size_t at = 0;
    // Feeds the decoder from bytes, starting at offset at; once every byte has been handed out, n
    // is 0.
    DecodingReader decoder([&](char *data, size_t size) {
        const size_t n = std::min(size, bytes.size() - at);
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return long(n);
    }, encoding);
    WordListPreview preview;
    decoder.start();
    preview.encoding = decoder.encoding();
    std::string text = decoder.startText();
    preview.format = format != WordListFormat::Format::Auto ? format : WordListFormat::detect(text, fileName);
    // Only whole lines: the last one may be cut where the start ends.
    if (!whole && text.rfind('\n') != std::string::npos)
        text.erase(text.rfind('\n') + 1);
    std::vector<std::vector<std::string>> rows;
    if (preview.format == WordListFormat::Format::Lines) {
        LineReader reader(text);
        // One extra row lets a header still leave maxRows data rows: with maxRows 20, 21 are read,
        // and either the header is removed or the list is trimmed to 20.
        rows = readRows(reader, maxRows + 1);
    } else {
        CsvReader reader(text, true, WordListFormat::delimiter(preview.format));
        rows = readRows(reader, maxRows + 1);
    }
    if (!rows.empty() && WordListColumns::fromHeader(rows.front(), &preview.columns)) {
        preview.headerRow = rows.front();
        rows.erase(rows.begin());
    } else {
        preview.columns = preview.format == WordListFormat::Format::Lines ? WordListColumns::wordAndMeaning()
                                                                          : WordListColumns::standard();
    }
    if (rows.size() > maxRows)
        rows.resize(maxRows);
    // The count starts from the header's width, so named columns show even when no data row is
    // that wide.
    preview.fieldCount = int(preview.headerRow.size());
    for (const auto &row : rows)
        preview.fieldCount = std::max(preview.fieldCount, int(row.size()));
    preview.rows = std::move(rows);
    return preview;
}
