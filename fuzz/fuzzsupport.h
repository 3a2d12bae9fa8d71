#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/entrystream.h"

// What the fuzzers share: failing loudly, files on tmpfs, and comparing entries.
namespace FuzzSupport {

// Prints what broke, with the fuzzer's name, and aborts so that libFuzzer keeps the input.
[[noreturn]] void fail(const char *fuzzer, const std::string &what);

// A file of this process in /dev/shm (or $BWL_FUZZ_TMPDIR), removed at exit. Writing to
// tmpfs keeps the syncs of the save from dominating every run.
class ScratchFile
{
public:
    explicit ScratchFile(const char *stem);
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    void write(const uint8_t *data, size_t size) const;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// The first difference between two entry lists, or empty when they are the same.
std::string entryDifference(EntryList a, EntryList b);

} // namespace FuzzSupport
