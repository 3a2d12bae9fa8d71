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

int writeAndSync(int fd, const ContentWriter &write, const struct stat *old)
{
    if (old) {
        if (fchmod(fd, old->st_mode & 07777) != 0)
            return errno;
        if (fchown(fd, old->st_uid, old->st_gid) != 0 && errno != EPERM)
            return errno;
    } else if (fchmod(fd, modeForNewFile()) != 0) {
        return errno;
    }
    if (int error = write(fd))
        return error;
    return fsync(fd) == 0 ? 0 : errno;
}

// Writes the parts, then checks that the file holds them all: a file system that took
// every byte and still holds fewer has lost some, and a short file must not be renamed
// over a whole one.
ContentWriter partsWriter(const std::vector<std::string_view> &parts)
{
    return [&parts](int fd) {
        off_t total = 0;
        for (std::string_view part : parts) {
            if (int error = writeAll(fd, part))
                return error;
            total += off_t(part.size());
        }
        struct stat written;
        if (fstat(fd, &written) != 0)
            return errno;
        return !S_ISREG(written.st_mode) || written.st_size == total ? 0 : EIO;
    };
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
    return writeFileAtomicallyWith(path, partsWriter(parts));
}

int writeFileAtomicallyWith(const std::string &path, const ContentWriter &write)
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

    int error = writeAndSync(fd, write, exists ? &old : nullptr);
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

int writeFileDirectly(const std::string &path, const std::vector<std::string_view> &parts)
{
    return writeFileDirectlyWith(path, partsWriter(parts));
}

int writeFileDirectlyWith(const std::string &path, const ContentWriter &write)
{
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = write(fd);
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// A copy for file systems that refuse a second name for a file.
int copyFile(const std::string &from, const std::string &to)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat st;
    const int out = fstat(in, &st) == 0
        ? open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777)
        : -1;
    int error = out < 0 ? errno : 0;
    char buffer[65536];
    while (error == 0) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : (fsync(out) == 0 ? 0 : errno);
            break;
        }
        error = writeAll(out, std::string_view(buffer, size_t(n)));
    }
    close(in);
    if (out >= 0 && close(out) != 0 && error == 0)
        error = errno;
    if (error != 0 && out >= 0)
        unlink(to.c_str());
    return error;
}

} // namespace

int keepBackup(const std::string &path, std::string *backupPath)
{
    const std::string target = resolveLinks(path);
    std::string name = target + ".bak";
    for (int n = 1; exists(name); ++n)
        name = target + ".bak." + std::to_string(n);
    // A second name keeps the very file, with its times and owner, at no cost.
    int error = link(target.c_str(), name.c_str()) == 0 ? 0 : errno;
    if (error != 0 && error != ENOENT && error != EEXIST)
        error = copyFile(target, name);
    if (error == 0) {
        syncDirectory(directoryOf(name));
        if (backupPath)
            *backupPath = name;
    }
    return error;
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
        if (n == 0)
            return EIO;   // no progress and no reason: retrying would never end
        data.remove_prefix(size_t(n));
    }
    return 0;
}

bool sameFile(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    return !a.empty() && !b.empty() && stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
