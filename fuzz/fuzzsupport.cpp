/*
 * Helpers the fuzzers share: fail prints a message and aborts, ScratchFile creates a uniquely
 * named file that each write reopens by path and its destructor unlinks, and entryDifference turns
 * the first mismatch between two entry lists into text.
 */
#include "fuzz/fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "model/worditem.h"

namespace FuzzSupport {

namespace {

// The environment variable wins unchecked; /dev/shm is used only when it is a writable directory,
// and /tmp otherwise.
std::string scratchDirectory()
{
    if (const char *dir = std::getenv("BWL_FUZZ_TMPDIR"))
        return dir;
    struct stat st;
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

std::string describe(const CWordItem &item)
{
    return "word \"" + item.GetWord() + "\", phonetic \"" + item.GetPhonetic() + "\", meaning \""
        + item.GetMeaning() + "\", lesson " + std::to_string(item.GetLesson());
}

} // namespace

void fail(const char *fuzzer, const std::string &what)
{
    std::fprintf(stderr, "%s: %s\n", fuzzer, what.c_str());
    std::abort();
}

ScratchFile::ScratchFile(const char *stem)
{
    std::string pattern = scratchDirectory() + "/" + stem + "_XXXXXX";
    // mkstemp replaces the six X's with a unique suffix and creates the file; the descriptor is
    // closed at once because write reopens the file by name.
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        fail("fuzzsupport", "cannot create a scratch file");
    close(fd);
    m_path = pattern;
}

ScratchFile::~ScratchFile()
{
    unlink(m_path.c_str());
}

void ScratchFile::write(const uint8_t *data, size_t size) const
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    if (!out.flush())
        fail("fuzzsupport", "cannot write " + m_path);
}

std::string entryDifference(EntryList a, EntryList b)
{
    // Lengths are compared first, so lists of 3 and 2 entries give "3 entries against 2";
    // otherwise entries are numbered from 1 in the message.
    if (a.size() != b.size())
        return std::to_string(a.size()) + " entries against " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const CWordItem &x = *a[i];
        const CWordItem &y = *b[i];
        if (x.word() != y.word() || x.phonetic() != y.phonetic() || x.meaning() != y.meaning()
            || x.GetLesson() != y.GetLesson())
            return "entry " + std::to_string(i + 1) + ": " + describe(x) + " against " + describe(y);
    }
    return std::string();
}

} // namespace FuzzSupport
