#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes a file's whole contents into fd: 0, or the errno value that stopped it.
using ContentWriter = std::function<int(int fd)>;

// Replaces a file in one step: the new contents go to a temporary file beside the
// target, reach the disk, and are renamed over the target. A symbolic link is written
// through to the file it names; the old file's permissions are kept. On failure the old
// file is untouched and the temporary file is gone.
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
