#pragma once

#include <string>
#include <string_view>
#include <vector>

// Replaces a file in one step: the new contents go to a temporary file beside the
// target, reach the disk, and are renamed over the target. A symbolic link is written
// through to the file it names; the old file's permissions are kept. On failure the old
// file is untouched and the temporary file is gone.
// Returns 0, or the errno value of the step that failed.
int writeFileAtomically(const std::string &path, const std::vector<std::string_view> &parts);
