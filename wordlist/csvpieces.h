#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Reads CSV text from a source a piece at a time, so that an input of any length,
// even one that never ends, is read with bounded memory. Each piece is whole records: it
// ends after a line end outside quotes, and never in a blank line unless the input ends
// there, so that each piece reads as the whole text would at that place.
class CsvPieces
{
public:
    // Reads up to size bytes into data: how many, 0 at the end, -1 with errno set on an error.
    using Read = std::function<long(char *data, size_t size)>;

    // maxHeld: the most bytes kept waiting for the end of one record.
    CsvPieces(Read read, size_t maxHeld);

    // A plain list of lines has no quoting: a quote mark there is text, and cannot hold a
    // line break inside a record.
    void setQuotesMatter(bool matter) { m_bQuotesMatter = matter; }

    enum class Result { Piece, End, TooLong, ReadError };
    // The next piece into *piece; its first line is *firstLine of the input.
    Result next(std::string *piece, int *firstLine);
    // The errno value of a ReadError.
    int error() const { return m_error; }
    bool atStart() const { return m_bAtStart; }

private:
    void readMore();
    size_t findCut(size_t *linesInPiece);

    Read m_read;
    size_t m_maxHeld;
    bool m_bQuotesMatter = true;
    std::string m_buffer;
    size_t m_scanned = 0;      // bytes of m_buffer already scanned for a cut
    bool m_bInQuotes = false;  // the quote state at m_scanned
    size_t m_lines = 0;        // line feeds in m_buffer before m_scanned
    int m_line = 1;            // the input's line at the start of m_buffer
    bool m_bEnded = false;
    bool m_bAtStart = true;    // the next piece is the first
    int m_error = 0;
};
