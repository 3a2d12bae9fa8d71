#include "cli/outputfile.h"

#include <cerrno>
#include <cstdlib>
#include <vector>
#include <fcntl.h>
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

// A file with no name for what goes to a device or a pipe, which cannot be written out of
// order: made complete first, then copied.
int writeThroughTemporary(const std::string &path, const OutputFile::Producer &produce)
{
    const char *dir = std::getenv("TMPDIR");
    const std::string folder = dir && *dir ? dir : "/tmp";
    int fd = -1;
#ifdef O_TMPFILE
    fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (fd < 0) {
        std::string name = folder + "/bwl.XXXXXX";
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return errno;
        unlink(name.c_str());
    }
    int error = produce(fd);
    const int out = error == 0 ? open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
    if (error == 0 && out < 0)
        error = errno;
    char buffer[65536];
    for (off_t at = 0; error == 0;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        error = writeAll(out, std::string_view(buffer, size_t(n)));
        at += n;
    }
    if (out >= 0 && close(out) != 0 && error == 0 && errno != EINTR)
        error = errno;
    close(fd);
    return error;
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

int OutputFile::write(const Producer &produce) const
{
    if (m_direct)
        return writeThroughTemporary(m_path, produce);
    FileReplacement file(m_path);
    if (const int error = file.open())
        return error;
    if (const int error = produce(file.fd()))
        return error;
    return file.commit();
}
