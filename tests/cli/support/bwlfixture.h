#pragma once

// What the tests of the bwl tool share: running its commands in this process, libraries
// made and read through the model, and a folder's contents as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "cli/bwlcommands.h"
#include "model/support/tempdir.h"
#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace bwltest {

using Entry = std::tuple<std::string, std::string, std::string, uint16_t>;

const std::string kApple = "\xC6\xBB\xB9\xFB";           // 苹果 in GBK
const std::string kGreet = "\xB4\xF2\xD5\xD0\xBA\xF4";   // 打招呼
const std::string kFruit = "\xCB\xAE\xB9\xFB";           // 水果

struct Result
{
    int status;
    std::string out;
    std::string err;
};

inline Result bwl(const std::vector<std::string> &args)
{
    std::ostringstream out, err;
    const int status = Bwl::run(args, out, err);
    return {status, out.str(), err.str()};
}

inline void saveLibrary(const std::string &path, const std::vector<Entry> &entries)
{
    CWordLib lib;
    lib.Reset();
    for (const auto &[word, phonetic, meaning, lesson] : entries) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem(word, phonetic, meaning, lesson);
        LibraryBuilder(lib).add(std::move(item));
    }
    lib.SetPathName(path);
    ASSERT_EQ(lib.Save(), int(entries.size()));
}

inline std::vector<Entry> loadEntries(const std::string &path, CWordLibFileHeader *header = nullptr)
{
    CWordLib lib;
    lib.SetPathName(path);
    EXPECT_GE(lib.Load(), 0) << path;
    std::vector<Entry> entries;
    for (const auto &item : lib.entries())
        entries.emplace_back(item->word(), item->phonetic(), item->meaning(), item->GetLesson());
    if (header)
        *header = lib.header();
    return entries;
}

inline size_t lineCount(const std::string &text)
{
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// Every entry of the folder, by name: its type and mode bits in octal, then a link's
// target or a file's size and a digest of its bytes. Two snapshots are equal only when
// nothing in the folder was changed, added (a temporary file left behind, say) or removed.
inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path &dir)
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        const std::string path = entry.path().string();
        struct stat st;
        if (lstat(path.c_str(), &st) != 0)
            continue;
        char mode[16];
        std::snprintf(mode, sizeof mode, "%o", unsigned(st.st_mode));
        std::string what = mode;
        if (S_ISLNK(st.st_mode))
            what += " -> " + std::filesystem::read_symlink(entry.path()).string();
        else if (S_ISREG(st.st_mode))
            what += " " + std::to_string(st.st_size) + " bytes, digest "
                + std::to_string(std::hash<std::string>()(readBytes(path)));
        entries[entry.path().filename().string()] = what;
    }
    return entries;
}

} // namespace bwltest
