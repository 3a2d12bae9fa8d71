#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entrylist.h"
#include "model/entrystream.h"
#include "model/streamrecovery.h"
#include "model/wordlibfileheader.h"

class ModelFeedback;
struct stat;

// A word library: the path of its .bwl file, the header and the entries in library
// order. The list owns its entries; their addresses stay put while they are in it.
//
// Readers see the entries and the header read-only. Only loading a file changes them
// here; everything else goes through the library editor (the one write path, which tells
// the views) or, for a library that nobody shows yet, a library builder.
class CWordLib
{
public:
    using WordList = EntryStream::WordList;

    static constexpr long kStreamOffset = 250;
    static constexpr int kMaxStreamLength = 0x7FFFFFFF;

    enum class Coding { Pack, Unpack };

    CWordLib();
    ~CWordLib();
    CWordLib(const CWordLib &) = delete;
    CWordLib &operator=(const CWordLib &) = delete;

    // Where messages and the wait cursor go; silent until set.
    void SetFeedback(ModelFeedback *feedback);

    void SetPathName(const std::string &path) { m_strPathName = path; }
    void Reset();
    // Appends the file's entries; the number of entries afterwards, or -1 after telling why.
    // A damaged file loads what can be read, after a warning.
    int Load();
    // Whether the last Load warned about the file, and how far its entries can be trusted.
    bool loadedWithWarning() const { return m_bLoadWarned; }
    StreamRecovery::State streamState() const { return m_streamState; }
    // Writes the parts to the file at path: 0, or the errno value of the step that failed.
    using FileWriter =
        std::function<int(const std::string &path, const std::vector<std::string_view> &parts)>;
    // Replaces the file in one step; the number of entries written, or -1 after telling why.
    int Save();
    // The same, with the file's bytes handed to write instead.
    int Save(const FileWriter &write);

    // Reads and unpacks the header block of m_strPathName.
    bool ReadHeader();
    // Packs and scrambles the header into the 216-byte block that starts the file.
    void WriteHeader(uint8_t *block);
    void CodeHeader(uint8_t *block, Coding direction);
    static int CodeBody(char *buffer, int length, uint8_t key);
    // The header block's scrambling; applying it twice gives the block back.
    static void ScrambleHeader(uint8_t *block);

    EntryList entries() const { return m_wordList; }
    const CWordLibFileHeader &header() const { return m_header; }
    const std::string &pathName() const { return m_strPathName; }

private:
    friend class LibraryEditor;
    friend class LibraryBuilder;

    int openLibraryFile(struct stat *st);
    bool readHeader(int fd, long fileSize, bool *complete);
    bool readStream(int fd, long fileSize, bool headerComplete, std::string *rest);
    void takeEntries(std::string rest);
    void warn(const std::string &text);
    std::string unstorableEntryMessage() const;
    void report(const std::string &text);
    void reportFileError(int errorNumber);

    std::string m_strPathName;
    CWordLibFileHeader m_header;
    WordList m_wordList;
    ModelFeedback *m_feedback;
    bool m_bLoadWarned = false;
    std::vector<std::string> m_pendingWarnings;
    StreamRecovery::State m_streamState = StreamRecovery::State::Sound;
};
