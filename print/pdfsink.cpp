/*
 * A write-only, sequential QIODevice over a file descriptor. Each chunk goes through writeAll at
 * once, and the sink keeps the byte total, the first 32 bytes and the last 32 bytes. From these,
 * finish can check the PDF header, the end-of-file mark and a regular file's length without
 * reading the file again.
 */
#include "print/pdfsink.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>

#include "model/atomicfile.h"

namespace {

constexpr qsizetype kKept = 32;

} // namespace

PdfSink::PdfSink(int fd) : m_fd(fd)
{
    // Opened at construction, so a painter or writer can use the device at once.
    open(QIODevice::WriteOnly);
}

qint64 PdfSink::writeData(const char *data, qint64 size)
{
    // After the first failure, every write is refused, so the first errno value is the one kept.
    if (m_nError != 0)
        return -1;
    if (int error = writeAll(m_fd, std::string_view(data, size_t(size)))) {
        m_nError = error;
        return -1;
    }
    m_nWritten += size;
    // The head only fills until it reaches 32 bytes, taking part of a chunk when needed.
    if (m_head.size() < kKept)
        m_head.append(data, std::min<qint64>(size, kKept - m_head.size()));
    // Up to 32 bytes of this chunk are appended, then trimmed. For example, a 30-byte tail plus a
    // 5-byte write gives 35 bytes, cut to the last 32.
    const qint64 last = std::min<qint64>(size, kKept);
    m_tail.append(data + size - last, last);
    if (m_tail.size() > kKept)
        m_tail = m_tail.right(kKept);
    return size;
}

int PdfSink::finish() const
{
    if (m_nError != 0)
        return m_nError;
    // trimmed() drops trailing whitespace, such as a newline after the end-of-file mark.
    if (!m_head.startsWith("%PDF-") || !m_tail.trimmed().endsWith("%%EOF"))
        return EIO;
    struct stat st;
    if (fstat(m_fd, &st) != 0)
        return errno;
    // A FIFO or device has no length to compare, so only a regular file is checked against the
    // written total.
    return !S_ISREG(st.st_mode) || st.st_size == m_nWritten ? 0 : EIO;
}
