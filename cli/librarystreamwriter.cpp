#include "cli/librarystreamwriter.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

#include "model/librarybuilder.h"
#include "model/atomicfile.h"
#include "model/entrystream.h"
#include "model/wordlib.h"

namespace {

constexpr size_t kFlushSize = 1 << 20;   // a multiple of the scrambling's 256-byte period
constexpr uint64_t kMaxLength = uint64_t(CWordLib::kMaxStreamLength);
constexpr uint64_t kMaxCount = uint64_t(CWordLib::kMaxStreamLength);

int writeAt(int fd, const char *data, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= size_t(n);
        offset += n;
    }
    return 0;
}

} // namespace

LibraryStreamWriter::LibraryStreamWriter(int fd, CWordLib &library)
    : m_fd(fd), m_library(library), m_bLocked(library.header().isLocked())
{
}

LibraryStreamWriter::Result LibraryStreamWriter::append(const CWordItem &item)
{
    const size_t before = m_pending.size();
    EntryStream::appendEntry(&m_pending, item);
    // Room must stay for the end mark.
    if (m_written + m_pending.size() + 2 > kMaxLength || m_count + 1 > kMaxCount) {
        m_pending.resize(before);
        return Result::Full;
    }
    ++m_count;
    if (m_pending.size() >= kFlushSize && (m_error = flush(false)) != 0)
        return Result::WriteError;
    return Result::Written;
}

// Writes the pending bytes, scrambled with key 0 for now: whole 256-byte periods only,
// unless all is set, so that the next piece starts at a period's start.
int LibraryStreamWriter::flush(bool all)
{
    const size_t size = all ? m_pending.size() : m_pending.size() / 256 * 256;
    if (m_bLocked)
        EntryStream::scramble(m_pending.data(), size, 0);
    const int error = writeAt(m_fd, m_pending.data(), size, off_t(CWordLib::kStreamOffset + m_written));
    m_written += size;
    m_pending.erase(0, size);
    return error;
}

// The stream's key is the low byte of the word count; each byte already carries its
// position's part of the scrambling, so the key is laid over it in one pass.
int LibraryStreamWriter::applyKey(uint8_t key)
{
    if (key == 0)
        return 0;
    std::vector<char> block(kFlushSize);
    for (uint64_t at = 0; at < m_written;) {
        const size_t size = size_t(std::min<uint64_t>(block.size(), m_written - at));
        const off_t offset = off_t(CWordLib::kStreamOffset + at);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = pread(m_fd, block.data() + got, size - got, offset + off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : EIO;
            got += size_t(n);
        }
        for (size_t i = 0; i < size; ++i)
            block[i] = char(block[i] ^ key);
        if (const int error = writeAt(m_fd, block.data(), size, offset))
            return error;
        at += size;
    }
    return 0;
}

int LibraryStreamWriter::finish()
{
    m_pending += "$$";
    if (const int error = flush(true))
        return error;
    if (m_bLocked) {
        if (const int error = applyKey(uint8_t(m_count)))
            return error;
    }
    CWordLibFileHeader &header = LibraryBuilder(m_library).header();
    header.m_nBodyLength = int32_t(m_written);
    header.m_nWordCount = int32_t(m_count);
    char start[CWordLib::kStreamOffset] = {};
    m_library.WriteHeader(reinterpret_cast<uint8_t *>(start));
    return writeAt(m_fd, start, sizeof start, 0);
}
