/*
 * Reads and writes word library files. Each file is a fixed header block scrambled with a
 * position-dependent mask, a zero gap up to the stream offset, then the entry stream, itself
 * scrambled when the header says the library is locked. `Load` opens only a regular file, unpacks
 * the header, checks format and version, reads everything past the offset and hands it to stream
 * recovery, queuing warnings until the wait ends. `Save` checks that each entry can be stored and
 * that the built stream reads back unchanged, fills in length and count, and writes the three
 * parts through a writer.
 */
#include "model/wordlib.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/atomicfile.h"
#include "model/feedback.h"
#include "model/streamrecovery.h"
#include "model/worditem.h"

namespace {

constexpr size_t kHeaderSize = CWordLibFileHeader::kBlockSize;
// Bytes between the end of the header block and the stream, written as zeros.
constexpr size_t kGapSize = CWordLib::kStreamOffset - kHeaderSize;

// The header key: seven letters, made here rather than stored as one string.
const std::array<uint8_t, 7> &headerKey()
{
    // Built once on first use and kept; each letter is computed from its index.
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
    // Mixes the key letter at `j` mod 7 with the low byte of `j` itself, so equal bytes at
    // different positions scramble differently. XOR with the same mask twice restores the byte.
    return headerKey()[j % 7] ^ uint8_t(j);
}

void putInt32(uint8_t *at, int32_t value)
{
    // Little-endian: 0x01020304 is stored as 04 03 02 01.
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
    // The array's last slot is the terminator and is not stored, so the field takes N-1 bytes on
    // disk. `strnlen` stops there even when the array is unterminated. With N of 11 and the value
    // "abc", 3 bytes go out followed by 7 zeros.
    const size_t len = strnlen(field, N - 1);
    std::memcpy(at, field, len);
    std::memset(at + len, 0, N - 1 - len);
}

// Fixed fields (format, tag, the opaque extra bytes) go byte for byte.
template <size_t N>
void packRaw(uint8_t *at, const char (&field)[N])
{
    // Unlike `packText`, this copies all N-1 bytes, including any after a zero.
    std::memcpy(at, field, N - 1);
}

template <size_t N>
void unpack(const uint8_t *at, char (&field)[N])
{
    // Always terminated, so a full-width field without a zero still reads as a string.
    std::memcpy(field, at, N - 1);
    field[N - 1] = '\0';
}

bool readFully(int fd, char *into, size_t size, off_t offset, size_t *got)
{
    *got = 0;
    // Retries on `EINTR` and stops early at end of file with `*got` short. It returns false only
    // on another error, leaving that `errno` for the caller.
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
    // Closes on every return path of the function that holds it.
    ~FileCloser() { if (m_fd >= 0) close(m_fd); }
private:
    int m_fd;
};

std::string entryProblemMessage(size_t row, EntryStream::Field field, const CWordItem &item)
{
    // `row` is 1-based. A lesson is named with its number; any other field is reported as holding
    // a character the file cannot store.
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
    // A null feedback falls back to the silent one, so `m_feedback` is never null.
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
        // Zeroed first, so bytes between fields and after short texts are zero before scrambling.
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
    // One scramble serves both directions, since it is its own inverse: Pack scrambles after
    // laying out the fields, and Unpack unscrambles before reading them.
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
    // A length of zero or less leaves the buffer alone and is returned unchanged.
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
        // `errno` is taken straight after the failed read, before anything else can change it.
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

// Opens the library file for reading, only when it is a regular file: a FIFO would block
// the open and every read, a device would never end.
int CWordLib::openLibraryFile(struct stat *st)
{
    // `fstat` works on the opened descriptor, so the type check applies to the very file that will
    // be read.
    const int fd = open(m_strPathName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || fstat(fd, st) != 0) {
        // Saved before `close`, which may change `errno`.
        const int error = errno;
        if (fd >= 0)
            close(fd);
        reportFileError(error);
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        close(fd);
        report(notARegularFileMessage(m_strPathName));
        return -1;
    }
    return fd;
}

bool CWordLib::ReadHeader()
{
    struct stat st;
    const int fd = openLibraryFile(&st);
    if (fd < 0)
        return false;
    FileCloser closer(fd);
    bool complete = false;
    return readHeader(fd, long(st.st_size), &complete);
}

// Reads every byte behind the header; the header's length may be wrong either way.
bool CWordLib::readStream(int fd, long fileSize, bool headerComplete, std::string *rest)
{
    // The stream is everything past the offset, or nothing for a shorter file: a 1000-byte file
    // gives 750 bytes read from offset 250.
    const long available = fileSize > kStreamOffset ? fileSize - kStreamOffset : 0;
    rest->resize(size_t(available));
    size_t got = 0;
    if (!readFully(fd, rest->data(), size_t(available), kStreamOffset, &got)) {
        reportFileError(errno);
        return false;
    }
    // Shrinks to what was read, in case the file got shorter after `fstat`.
    rest->resize(got);
    if (!headerComplete || m_header.m_nBodyLength < 0 || long(got) < m_header.m_nBodyLength) {
        warn("文件长度有错！");
        // Clamps the recorded length into 0 to `got`: a recorded 900 with 750 read becomes 750,
        // and -5 becomes 0. A length shorter than the data is left for recovery.
        m_header.m_nBodyLength = int32_t(std::min<long>(long(got), std::max<long>(0, m_header.m_nBodyLength)));
    }
    return true;
}

// Warnings wait until the file is read, so that no message appears under a wait cursor.
void CWordLib::warn(const std::string &text)
{
    m_bLoadWarned = true;
    m_pendingWarnings.push_back(text);
}

// Takes the entries, undoing a wrong length or word count in the header where the stream
// shows without doubt what it was, and says so.
void CWordLib::takeEntries(std::string rest)
{
    // The low byte of the recorded word count serves as the stream key, as it does in `Save`.
    const bool scrambled = m_header.isLocked();
    StreamRecovery::Result found = StreamRecovery::read(
        std::move(rest), size_t(std::max(0, m_header.m_nBodyLength)), scrambled,
        uint8_t(m_header.m_nWordCount), size_t(std::max(0, m_header.m_nWordCount)));
    m_streamState = found.state;
    const std::string count = std::to_string(found.entries.size());
    switch (found.state) {
    case StreamRecovery::State::Sound:
        break;
    case StreamRecovery::State::LengthRecovered:
        warn("词库文件头中记录的数据长度有错，已按文件的实际长度读出全部 " + count + " 个单词。请检查后再保存。");
        // Only a recovered length is written back into the header; a recovered key leaves the
        // recorded word count, which `Save` rewrites anyway.
        m_header.m_nBodyLength = int32_t(found.length);
        break;
    case StreamRecovery::State::KeyRecovered:
        warn("词库文件头中记录的单词数有错，已按单词数据本身解开，读出 " + count + " 个单词。请检查后再保存。");
        break;
    case StreamRecovery::State::Damaged:
        warn("词库文件已损坏：单词数据不完整，只读出了 " + count
             + " 个单词。保存到这个文件时会先询问，并把原文件留作备份。");
        break;
    }
    // `Load` appends, so a nonempty list keeps its entries and gets the loaded ones after them.
    if (m_wordList.empty()) {
        m_wordList = std::move(found.entries);
    } else {
        m_wordList.reserve(m_wordList.size() + found.entries.size());
        std::move(found.entries.begin(), found.entries.end(), std::back_inserter(m_wordList));
    }
}

int CWordLib::Load()
{
    // Resets the per-load state so that `loadedWithWarning` and `streamState` describe only this
    // load.
    m_bLoadWarned = false;
    m_pendingWarnings.clear();
    m_streamState = StreamRecovery::State::Sound;
    struct stat st;
    const int fd = openLibraryFile(&st);
    if (fd < 0)
        return -1;
    FileCloser closer(fd);
    // The wait is ended before each message so that no message appears under the wait cursor.
    WaitScope wait(*m_feedback);
    bool headerComplete = false;
    if (!readHeader(fd, long(st.st_size), &headerComplete))
        return -1;
    // `strcmp` is safe because `unpack` terminated the field.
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
    std::string rest;
    if (!readStream(fd, long(st.st_size), headerComplete, &rest))
        return -1;
    m_feedback->progress(30);
    takeEntries(std::move(rest));
    m_feedback->progress(100);
    wait.end();
    // Queued warnings are shown now that the wait has ended.
    for (const std::string &text : m_pendingWarnings)
        report(text);
    m_pendingWarnings.clear();
    return int(m_wordList.size());
}

std::string CWordLib::unstorableEntryMessage() const
{
    // Only the first entry that cannot be stored is reported, with its 1-based row.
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
    m_feedback->progress(20);
    std::string stream = EntryStream::build(m_wordList);
    m_feedback->progress(40);
    if (!EntryStream::readsBackAs(stream, m_wordList)) {
        wait.end();
        report("词库的内容无法按原样写入文件，文件没有保存。");
        return -1;
    }
    // The header stores length and count as 32-bit signed values, so neither may exceed
    // `kMaxStreamLength`.
    if (stream.size() > size_t(kMaxStreamLength) || m_wordList.size() > size_t(kMaxStreamLength)) {
        wait.end();
        report("词库太大，无法保存。");
        return -1;
    }
    // Kept so that a failed write can leave the header describing the unchanged file.
    const CWordLibFileHeader before = m_header;
    m_header.m_nBodyLength = int32_t(stream.size());
    m_header.m_nWordCount = int32_t(m_wordList.size());
    if (m_header.isLocked())
        CodeBody(stream.data(), int(stream.size()), uint8_t(m_header.m_nWordCount));

    m_feedback->progress(60);
    uint8_t block[kHeaderSize];
    WriteHeader(block);
    // Static and zero-initialised, so the gap is written as zeros without being built on each
    // save.
    static const char gap[kGapSize] = {};
    // The parts go out in file order: header block, gap, stream.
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
