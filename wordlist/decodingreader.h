#pragma once

#include <memory>
#include <string>

#include "wordlist/csvpieces.h"
#include "wordlist/textencoding.h"

class QStringDecoder;

// Reads a word list's bytes and gives them on as UTF-8, a piece at a time, so that what
// comes after (finding records, their lines and columns) only ever sees UTF-8. The encoding
// is the one asked for, or the guess from the first mebibyte. UTF-8 passes unchanged, byte
// order mark and all, so that its faults are found where they are; other encodings are
// decoded, a byte that is not text becoming U+FFFD.
class DecodingReader
{
public:
    DecodingReader(CsvPieces::Read read, TextEncoding::Encoding encoding);
    ~DecodingReader();

    // Reads the start and settles the encoding. False on a read error (errno set).
    bool start();
    TextEncoding::Encoding encoding() const { return m_encoding; }
    // The UTF-8 text of the start, for guessing the format.
    std::string startText() const;

    // As CsvPieces::Read: the UTF-8 text, up to size bytes at a time.
    long read(char *data, size_t size);

    // How many of the input's bytes have been read so far.
    unsigned long long bytesRead() const { return m_bytesRead; }

private:
    int fill();
    void flushDecoder();
    void convert(const char *data, size_t size);

    CsvPieces::Read m_source;
    TextEncoding::Encoding m_encoding;
    std::unique_ptr<QStringDecoder> m_decoder;
    std::string m_out;        // UTF-8 not yet given out
    size_t m_given = 0;       // of m_out
    bool m_bEnded = false;
    bool m_bStarted = false;
    unsigned long long m_bytesRead = 0;
};
