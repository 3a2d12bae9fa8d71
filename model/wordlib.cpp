#include "model/wordlib.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/atomicfile.h"
#include "model/feedback.h"
#include "model/worditem.h"

namespace {

constexpr size_t kHeaderSize = CWordLibFileHeader::kBlockSize;
constexpr size_t kGapSize = CWordLib::kStreamOffset - kHeaderSize;

// The header key: seven letters, made here rather than stored as one string.
const std::array<uint8_t, 7> &headerKey()
{
    static const std::array<uint8_t, 7> key = [] {
        std::array<uint8_t, 7> k{};
        for (int i = 0; i < 7; ++i)
            k[size_t(i)] = uint8_t('A' + (i * 11 + 7) % 26);
        return k;
    }();
    return key;
}

uint8_t headerMask(size_t j)
{
    return headerKey()[j % 7] ^ uint8_t(j);
}

void putInt32(uint8_t *at, int32_t value)
{
    const auto v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> (8 * i));
}

int32_t getInt32(const uint8_t *at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(at[i]) << (8 * i);
    return int32_t(v);
}

// Text fields: the value up to the first zero byte, the rest of the width zero.
template <size_t N>
void packText(uint8_t *at, const char (&field)[N])
{
    const size_t len = strnlen(field, N - 1);
    std::memcpy(at, field, len);
    std::memset(at + len, 0, N - 1 - len);
}

// Fixed fields (format, tag, the opaque extra bytes) go byte for byte.
template <size_t N>
void packRaw(uint8_t *at, const char (&field)[N])
{
    std::memcpy(at, field, N - 1);
}

template <size_t N>
void unpack(const uint8_t *at, char (&field)[N])
{
    std::memcpy(field, at, N - 1);
    field[N - 1] = '\0';
}

bool readFully(int fd, char *into, size_t size, off_t offset, size_t *got)
{
    *got = 0;
    while (*got < size) {
        const ssize_t n = pread(fd, into + *got, size - *got, offset + off_t(*got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        *got += size_t(n);
    }
    return true;
}

class FileCloser
{
public:
    explicit FileCloser(int fd) : m_fd(fd) {}
    ~FileCloser() { if (m_fd >= 0) close(m_fd); }
private:
    int m_fd;
};

std::string entryProblemMessage(size_t row, EntryStream::Field field, const CWordItem &item)
{
    const std::string where = "第 " + std::to_string(row) + " 个单词的"
        + EntryStream::fieldName(field);
    if (field == EntryStream::Field::Lesson)
        return where + " " + std::to_string(item.GetLesson())
            + " 无法按原样保存到词库文件中，请换一个课号。文件没有保存。";
    return where + "含有字符“$”，词库文件无法保存这个字符，请删去它。文件没有保存。";
}

} // namespace

CWordLib::CWordLib() : m_feedback(&silentFeedback()) {}

CWordLib::~CWordLib() = default;

void CWordLib::SetFeedback(ModelFeedback *feedback)
{
    m_feedback = feedback ? feedback : &silentFeedback();
}

void CWordLib::Reset()
{
    m_wordList.clear();
    m_strPathName.clear();
    m_header.SetDefaults();
    m_strPathName = "新建词库文件";
}

void CWordLib::report(const std::string &text)
{
    m_feedback->showMessage(text);
}

void CWordLib::reportFileError(int errorNumber)
{
    report(fileErrorMessage(m_strPathName, errorNumber));
}

void CWordLib::CodeHeader(uint8_t *block, Coding direction)
{
    CWordLibFileHeader &h = m_header;
    if (direction == Coding::Pack) {
        std::memset(block, 0, kHeaderSize);
        packRaw(block + 0, h.m_szFormat);
        block[6] = h.m_nVersion;
        packRaw(block + 7, h.m_szEncrypt);
        putInt32(block + 13, h.m_nWordCount);
        packText(block + 17, h.m_szCategory);
        packText(block + 57, h.m_szName);
        packText(block + 97, h.m_szAuthor);
        packText(block + 107, h.m_szEmail);
        packText(block + 137, h.m_szWebsite);
        packText(block + 177, h.m_szPassword);
        putInt32(block + 193, h.m_nBodyLength);
        packRaw(block + 197, h.m_szExtra);
    }
    ScrambleHeader(block);
    if (direction == Coding::Unpack) {
        unpack(block + 0, h.m_szFormat);
        h.m_nVersion = block[6];
        unpack(block + 7, h.m_szEncrypt);
        h.m_nWordCount = getInt32(block + 13);
        unpack(block + 17, h.m_szCategory);
        unpack(block + 57, h.m_szName);
        unpack(block + 97, h.m_szAuthor);
        unpack(block + 107, h.m_szEmail);
        unpack(block + 137, h.m_szWebsite);
        unpack(block + 177, h.m_szPassword);
        h.m_nBodyLength = getInt32(block + 193);
        unpack(block + 197, h.m_szExtra);
    }
}

int CWordLib::CodeBody(char *buffer, int length, uint8_t key)
{
    if (length > 0)
        EntryStream::scramble(buffer, size_t(length), key);
    return length;
}

void CWordLib::ScrambleHeader(uint8_t *block)
{
    for (size_t j = 0; j < kHeaderSize; ++j)
        block[j] ^= headerMask(j);
}

void CWordLib::WriteHeader(uint8_t *block)
{
    CodeHeader(block, Coding::Pack);
}

bool CWordLib::readHeader(int fd, long fileSize, bool *complete)
{
    uint8_t block[kHeaderSize];
    size_t got = 0;
    if (!readFully(fd, reinterpret_cast<char *>(block), kHeaderSize, 0, &got)) {
        reportFileError(errno);
        return false;
    }
    // Bytes missing from a short file read as zero once unscrambled.
    for (size_t j = got; j < kHeaderSize; ++j)
        block[j] = headerMask(j);
    CodeHeader(block, Coding::Unpack);
    *complete = got == kHeaderSize && fileSize >= long(kHeaderSize);
    return true;
}

bool CWordLib::ReadHeader()
{
    const int fd = open(m_strPathName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reportFileError(errno);
        return false;
    }
    FileCloser closer(fd);
    struct stat st;
    bool complete = false;
    return fstat(fd, &st) == 0 && readHeader(fd, long(st.st_size), &complete);
}

// Reads no more than the file holds, whatever the header claims.
bool CWordLib::readStream(int fd, long fileSize, bool headerComplete, std::string *stream)
{
    const long available = fileSize > kStreamOffset ? fileSize - kStreamOffset : 0;
    const long wanted = m_header.m_nBodyLength;
    const long toRead = wanted < 0 ? 0 : (wanted > available ? available : wanted);
    stream->resize(size_t(toRead));
    size_t got = 0;
    if (!readFully(fd, stream->data(), size_t(toRead), kStreamOffset, &got)) {
        reportFileError(errno);
        return false;
    }
    stream->resize(got);
    if (!headerComplete || long(got) != wanted) {
        report("文件长度有错！");
        m_header.m_nBodyLength = int32_t(got);
    }
    return true;
}

int CWordLib::Load()
{
    WaitScope wait(*m_feedback);
    const int fd = open(m_strPathName.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        wait.end();
        reportFileError(error);
        return -1;
    }
    FileCloser closer(fd);
    if (S_ISDIR(st.st_mode)) {
        wait.end();
        reportFileError(EISDIR);
        return -1;
    }
    bool headerComplete = false;
    if (!readHeader(fd, long(st.st_size), &headerComplete))
        return -1;
    if (std::strcmp(m_header.m_szFormat, "BINARY") != 0) {
        wait.end();
        report("文件类型不匹配！");
        return -1;
    }
    if (m_header.m_nVersion != 1 && m_header.m_nVersion != 2) {
        wait.end();
        report("文件版本号不匹配！");
        return -1;
    }
    std::string stream;
    if (!readStream(fd, long(st.st_size), headerComplete, &stream))
        return -1;
    if (m_header.isLocked())
        CodeBody(stream.data(), int(stream.size()), uint8_t(m_header.m_nWordCount));
    // Every entry takes at least six bytes ("$W" "$L" and the lesson).
    const size_t expected = m_header.m_nWordCount > 0 ? size_t(m_header.m_nWordCount) : 0;
    m_wordList.reserve(m_wordList.size() + std::min(expected, stream.size() / 6));
    EntryStream::read(stream, m_wordList);
    return int(m_wordList.size());
}

std::string CWordLib::unstorableEntryMessage() const
{
    for (size_t i = 0; i < m_wordList.size(); ++i) {
        EntryStream::Field field;
        if (EntryStream::findUnstorableField(*m_wordList[i], &field))
            return entryProblemMessage(i + 1, field, *m_wordList[i]);
    }
    return std::string();
}

int CWordLib::Save()
{
    return Save(writeFileAtomically);
}

int CWordLib::Save(const FileWriter &write)
{
    WaitScope wait(*m_feedback);
    // Every entry must be storable on its own (so that the message can name the field), and
    // the stream as a whole must read back as exactly these entries.
    const std::string problem = unstorableEntryMessage();
    if (!problem.empty()) {
        wait.end();
        report(problem);
        return -1;
    }
    std::string stream = EntryStream::build(m_wordList);
    if (!EntryStream::readsBackAs(stream, m_wordList)) {
        wait.end();
        report("词库的内容无法按原样写入文件，文件没有保存。");
        return -1;
    }
    if (stream.size() > size_t(kMaxStreamLength) || m_wordList.size() > size_t(kMaxStreamLength)) {
        wait.end();
        report("词库太大，无法保存。");
        return -1;
    }
    const CWordLibFileHeader before = m_header;
    m_header.m_nBodyLength = int32_t(stream.size());
    m_header.m_nWordCount = int32_t(m_wordList.size());
    if (m_header.isLocked())
        CodeBody(stream.data(), int(stream.size()), uint8_t(m_header.m_nWordCount));

    uint8_t block[kHeaderSize];
    WriteHeader(block);
    static const char gap[kGapSize] = {};
    const int error = write(m_strPathName,
                            {std::string_view(reinterpret_cast<const char *>(block), kHeaderSize),
                             std::string_view(gap, kGapSize), stream});
    if (error != 0) {
        m_header = before;   // the header describes the file, which did not change
        wait.end();
        reportFileError(error);
        return -1;
    }
    return int(m_wordList.size());
}
