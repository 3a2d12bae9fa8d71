#include "model/atomicfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string directoryOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the file that is finally written (which may not exist yet).
std::string resolveLinks(std::string path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0)
            return path;
        target.resize(size_t(n));
        path = target.front() == '/' ? target : directoryOf(path) + "/" + target;
    }
    return path;
}

mode_t modeForNewFile()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(size_t(n));
    }
    return 0;
}

int writeAndSync(int fd, const std::vector<std::string_view> &parts, const struct stat *old)
{
    if (old) {
        if (fchmod(fd, old->st_mode & 07777) != 0)
            return errno;
        if (fchown(fd, old->st_uid, old->st_gid) != 0 && errno != EPERM)
            return errno;
    } else if (fchmod(fd, modeForNewFile()) != 0) {
        return errno;
    }
    for (std::string_view part : parts) {
        if (int error = writeAll(fd, part))
            return error;
    }
    return fsync(fd) == 0 ? 0 : errno;
}

void syncDirectory(const std::string &dir)
{
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

int writeFileAtomically(const std::string &path, const std::vector<std::string_view> &parts)
{
    const std::string target = resolveLinks(path);
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;

    const std::string dir = directoryOf(target);
    const auto slash = target.rfind('/');
    std::string temp = dir + "/." + target.substr(slash == std::string::npos ? 0 : slash + 1)
        + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;

    int error = writeAndSync(fd, parts, exists ? &old : nullptr);
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        return error;
    }
    syncDirectory(dir);
    return 0;
}
