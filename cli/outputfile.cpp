#include "cli/outputfile.h"

#include <cerrno>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/diagnostics.h"
#include "model/atomicfile.h"

namespace {

bool inGroup(gid_t group)
{
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(count > 0 ? count : 0));
    const int got = getgroups(int(groups.size()), groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[size_t(i)] == group)
            return true;
    }
    return false;
}

// What the mode bits say, not what access() says: the superuser may write anything, so for
// it a file is read-only when nobody may write it, as after "chmod a-w".
bool isReadOnly(const struct stat &st)
{
    const uid_t user = geteuid();
    if (user == 0)
        return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (st.st_uid == user)
        return (st.st_mode & S_IWUSR) == 0;
    if (inGroup(st.st_gid))
        return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}

} // namespace

bool OutputFile::refuse(std::ostream &err, const std::string &reason) const
{
    Diagnostics::error(err, m_path, reason);
    return false;
}

bool OutputFile::check(const Rules &rules, std::ostream &err)
{
    struct stat st;
    if (stat(m_path.c_str(), &st) != 0) {
        if (errno == ELOOP)
            return refuse(err, "is a loop of symbolic links; nothing was written");
        // A new file, possibly named by a link; anything else wrong shows when it is written.
        return true;
    }
    if (S_ISDIR(st.st_mode))
        return refuse(err, "is a directory; nothing was written");
    if (!S_ISREG(st.st_mode)) {
        m_direct = true;
        return true;
    }
    if (sameFile(m_path, rules.input))
        return refuse(err, "is the file being read; give another output file");
    if (isReadOnly(st))
        return refuse(err, "is read-only and is not replaced, not even with --force");
    if (!rules.force)
        return refuse(err, "already exists; use --force to replace it");
    return true;
}

int OutputFile::write(const std::vector<std::string_view> &parts) const
{
    return m_direct ? writeFileDirectly(m_path, parts) : writeFileAtomically(m_path, parts);
}
