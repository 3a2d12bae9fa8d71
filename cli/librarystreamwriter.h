#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CWordItem;
class CWordLib;

// Writes a library file entry by entry, so that memory does not grow with the library: the
// entry stream goes out as it is made, and what depends on the whole (the word count, the
// length and the scrambling key) is put in at the end. The file must be new and seekable.
class LibraryStreamWriter
{
public:
    // library: its header starts the file; nothing else of it is used.
    LibraryStreamWriter(int fd, CWordLib &library);

    enum class Result { Written, Full, WriteError };
    // Full: the library file cannot hold this entry as well; nothing of it is written.
    Result append(const CWordItem &item);
    // Ends the stream and writes the header: 0, or the errno value of the step that failed.
    int finish();
    // The errno value of the last WriteError.
    int error() const { return m_error; }

private:
    int flush(bool all);
    int applyKey(uint8_t key);

    int m_fd;
    CWordLib &m_library;
    bool m_bLocked;
    std::string m_pending;
    uint64_t m_written = 0;   // stream bytes already in the file
    uint64_t m_count = 0;
    int m_error = 0;
};
