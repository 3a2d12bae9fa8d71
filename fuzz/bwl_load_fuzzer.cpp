// Loads arbitrary bytes as a .bwl file. What loads is saved, and the saved file must
// load back cleanly with the same header texts and the same entries.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/feedback.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace {

class CountingFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &) override { ++messages; }
    int messages = 0;
};

void fail(const char *what)
{
    std::fprintf(stderr, "bwl_load_fuzzer: %s\n", what);
    std::abort();
}

// tmpfs when there is one: Save syncs to disk, which would dominate every run.
std::string scratchDirectory()
{
    if (const char *dir = std::getenv("BWL_FUZZ_TMPDIR"))
        return dir;
    struct stat st;
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

// The two files of this process, reused by every run and removed at exit.
struct ScratchFiles
{
    ScratchFiles()
    {
        const std::string dir = scratchDirectory();
        input = make(dir + "/bwl_fuzz_in_XXXXXX", &inputFd);
        int savedFd = -1;
        saved = make(dir + "/bwl_fuzz_out_XXXXXX", &savedFd);
        close(savedFd);
    }
    ~ScratchFiles()
    {
        close(inputFd);
        unlink(input.c_str());
        unlink(saved.c_str());
    }
    static std::string make(std::string pattern, int *fd)
    {
        *fd = mkstemp(pattern.data());
        if (*fd < 0)
            fail("cannot create a scratch file");
        return pattern;
    }
    void writeInput(const uint8_t *data, size_t size) const
    {
        if (ftruncate(inputFd, 0) != 0)
            fail("cannot truncate the input file");
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(inputFd, data + done, size - done, off_t(done));
            if (n <= 0)
                fail("cannot write the input file");
            done += size_t(n);
        }
    }

    std::string input;
    std::string saved;
    int inputFd = -1;
};

bool sameEntries(const CWordLib &a, const CWordLib &b)
{
    if (a.m_wordList.size() != b.m_wordList.size())
        return false;
    for (size_t i = 0; i < a.m_wordList.size(); ++i) {
        const CWordItem &x = *a.m_wordList[i];
        const CWordItem &y = *b.m_wordList[i];
        if (x.word() != y.word() || x.phonetic() != y.phonetic()
            || x.meaning() != y.meaning() || x.GetLesson() != y.GetLesson())
            return false;
    }
    return true;
}

// Text fields are saved up to their first zero byte.
bool sameHeaderTexts(const CWordLibFileHeader &a, const CWordLibFileHeader &b)
{
    return a.m_nVersion == b.m_nVersion && a.isLocked() == b.isLocked()
        && std::strcmp(a.m_szFormat, b.m_szFormat) == 0
        && std::strcmp(a.m_szCategory, b.m_szCategory) == 0
        && std::strcmp(a.m_szName, b.m_szName) == 0
        && std::strcmp(a.m_szAuthor, b.m_szAuthor) == 0
        && std::strcmp(a.m_szEmail, b.m_szEmail) == 0
        && std::strcmp(a.m_szWebsite, b.m_szWebsite) == 0
        && std::strcmp(a.m_szPassword, b.m_szPassword) == 0
        && std::memcmp(a.m_szExtra, b.m_szExtra, sizeof a.m_szExtra) == 0;
}

void checkRoundTrip(CWordLib &loaded, CWordLib &reloaded, const std::string &path)
{
    loaded.SetPathName(path);
    const int saved = loaded.Save();
    if (saved < 0)
        return;   // entries the format cannot hold; Save said so and wrote nothing
    CountingFeedback feedback;
    reloaded.SetFeedback(&feedback);
    reloaded.Reset();
    reloaded.SetPathName(path);
    const int count = reloaded.Load();
    reloaded.SetFeedback(nullptr);
    if (count != saved)
        fail("the saved file reloads with a different number of entries");
    if (feedback.messages != 0)
        fail("the saved file reloads with a complaint");
    if (!sameEntries(loaded, reloaded))
        fail("the saved file reloads with different entries");
    if (!sameHeaderTexts(loaded.m_header, reloaded.m_header)
        || reloaded.m_header.m_nWordCount != count)
        fail("the saved file reloads with a different header");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ScratchFiles files;
    static CWordLib loaded;
    static CWordLib reloaded;

    files.writeInput(data, size);
    loaded.Reset();
    loaded.SetPathName(files.input);
    if (loaded.Load() >= 0)
        checkRoundTrip(loaded, reloaded, files.saved);
    return 0;
}
