#include "wordlist/csvpieces.h"

#include <cerrno>

#include "wordlist/csvreader.h"

namespace {

constexpr size_t kReadSize = 1 << 20;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

CsvPieces::CsvPieces(Read read, size_t maxHeld) : m_read(std::move(read)), m_maxHeld(maxHeld) {}

void CsvPieces::readMore()
{
    const size_t had = m_buffer.size();
    m_buffer.resize(had + kReadSize);
    for (;;) {
        const long n = m_read(m_buffer.data() + had, kReadSize);
        if (n < 0 && errno == EINTR)
            continue;
        m_buffer.resize(had + size_t(n > 0 ? n : 0));
        if (n < 0)
            m_error = errno;
        m_bEnded = n <= 0;
        return;
    }
}

// The end of the last record that a piece can end with: after a line feed outside quotes,
// on a line that is not blank, before a byte that starts the next line's text. 0 for none.
size_t CsvPieces::findCut(size_t *linesInPiece)
{
    size_t cut = 0;
    for (; m_scanned + 1 < m_buffer.size(); ++m_scanned) {
        const size_t at = m_scanned;
        const char c = m_buffer[at];
        if (c == '"' && m_bQuotesMatter)
            m_bInQuotes = !m_bInQuotes;
        if (c != '\n')
            continue;
        ++m_lines;
        const size_t content = at > 0 && m_buffer[at - 1] == '\r' ? at - 1 : at;   // where the line end starts
        const bool blank = content == 0 || m_buffer[content - 1] == '\n';
        if (!m_bInQuotes && !blank && !isLineEnd(m_buffer[at + 1])) {
            cut = at + 1;
            *linesInPiece = m_lines;
        }
    }
    return cut;
}

CsvPieces::Result CsvPieces::next(std::string *piece, int *firstLine)
{
    for (;;) {
        size_t linesInPiece = 0;
        size_t cut = findCut(&linesInPiece);
        // Text that is plainly not UTF-8 is refused by the first piece, not after gigabytes.
        const bool refusedAtStart = m_bAtStart && m_buffer.size() >= 2 && CsvReader::looksLikeUtf16(m_buffer);
        if (cut == 0 && (m_bEnded || refusedAtStart) && !m_buffer.empty()) {
            cut = m_buffer.size();
            for (; m_scanned < cut; ++m_scanned)
                m_lines += m_buffer[m_scanned] == '\n';
            linesInPiece = m_lines;
        }
        if (cut > 0) {
            *firstLine = m_line;
            *piece = m_buffer.substr(0, cut);
            m_buffer.erase(0, cut);
            m_line += int(linesInPiece);
            m_lines -= linesInPiece;
            m_scanned -= cut;
            m_bAtStart = false;
            return Result::Piece;
        }
        if (m_bEnded)
            return m_error != 0 ? Result::ReadError : Result::End;
        if (m_buffer.size() > m_maxHeld)
            return Result::TooLong;
        readMore();
    }
}
