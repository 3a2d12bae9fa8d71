#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

// The new version of a file, written through a descriptor and put in place in one step once
// complete. Where the file system allows it, the new file has no name until then (O_TMPFILE),
// so a process killed while writing leaves nothing behind; elsewhere it is a hidden
// temporary file beside the target, ".NAME.XXXXXX". A symbolic link is written through to the
// file it names; the old file's permissions and owner are kept. Until commit succeeds the old
// file is untouched; a replacement that is not committed is thrown away with the object.
class FileReplacement
{
public:
    explicit FileReplacement(const std::string &path);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Creates the new, empty file: 0, or the errno value of the step that failed.
    int open();
    // Where to write the new contents (from its start); -1 before open.
    int fd() const { return m_fd; }
    // Whether the new file is nameless until commit.
    bool isUnnamed() const { return m_bUnnamed; }
    // Brings the contents to the disk and puts the file in place of the old one:
    // 0, or the errno value of the step that failed (the old file is then untouched).
    int commit();

private:
    int openUnnamed();
    int openNamed();
    int putUnnamedInPlace();
    void abandon();

    std::string m_target;
    std::string m_dir;
    std::string m_temp;   // the hidden name, while the file has one
    struct stat m_old{};
    bool m_bExists = false;
    bool m_bUnnamed = false;
    int m_fd = -1;
};

// Writes a file's whole contents into fd: 0, or the errno value that stopped it.
using ContentWriter = std::function<int(int fd)>;

// Replaces a file in one step with the parts, through a FileReplacement.
// Returns 0, or the errno value of the step that failed.
int writeFileAtomically(const std::string &path, const std::vector<std::string_view> &parts);
// The same with contents that are made while they are written, never whole in memory.
int writeFileAtomicallyWith(const std::string &path, const ContentWriter &write);

// Writes into what path names as it is, without a temporary file or a rename: for a FIFO
// or a device, which must stay what it is, as a shell's redirection writes it. Returns 0,
// or the errno value of the step that failed.
int writeFileDirectly(const std::string &path, const std::vector<std::string_view> &parts);
int writeFileDirectlyWith(const std::string &path, const ContentWriter &write);

// Keeps the file that path names (through symbolic links) under a free name beside it:
// "NAME.bak", else "NAME.bak.1", "NAME.bak.2" and so on. Returns 0 and the name, or the
// errno value of the step that failed.
int keepBackup(const std::string &path, std::string *backupPath);

// Writes all of data to fd, going on after short writes and interruptions. Returns 0, or
// the errno value that stopped it; a write that makes no progress is EIO.
int writeAll(int fd, std::string_view data);

// Whether two paths name the same file, through links or other names; a path that names
// nothing is no file's.
bool sameFile(const std::string &a, const std::string &b);
