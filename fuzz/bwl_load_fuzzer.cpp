// Loads arbitrary bytes as a .bwl file. What loads is saved, and the saved file must
// load back cleanly with the same header texts and the same entries.

#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzzsupport.h"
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
    FuzzSupport::fail("bwl_load_fuzzer", what);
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
    const std::string difference = FuzzSupport::entryDifference(loaded.entries(), reloaded.entries());
    if (!difference.empty())
        FuzzSupport::fail("bwl_load_fuzzer", "the saved file reloads with different entries: " + difference);
    if (!sameHeaderTexts(loaded.header(), reloaded.header())
        || reloaded.header().m_nWordCount != count)
        fail("the saved file reloads with a different header");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzSupport::ScratchFile input("bwl_fuzz_in");
    static const FuzzSupport::ScratchFile saved("bwl_fuzz_out");
    static CWordLib loaded;
    static CWordLib reloaded;

    input.write(data, size);
    loaded.Reset();
    loaded.SetPathName(input.path());
    if (loaded.Load() >= 0)
        checkRoundTrip(loaded, reloaded, saved.path());
    return 0;
}
