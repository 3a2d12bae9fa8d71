#include "model/atomicfile.h"

#include <cerrno>
#include <ctime>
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

// Gives the new file the old one's permissions and owner, or a new file's mode.
int takeOverMode(int fd, const struct stat *old)
{
    if (old) {
        if (fchmod(fd, old->st_mode & 07777) != 0)
            return errno;
        if (fchown(fd, old->st_uid, old->st_gid) != 0 && errno != EPERM)
            return errno;
        return 0;
    }
    return fchmod(fd, modeForNewFile()) == 0 ? 0 : errno;
}

void syncDirectory(const std::string &dir)
{
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name for the hidden file that nothing else has taken: the pattern's X's made random.
std::string freeHiddenName(const std::string &pattern)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = pattern;
    unsigned long seed = (unsigned long)getpid() * 2654435761u ^ (unsigned long)time(nullptr);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = name.size() - 6; i < name.size(); ++i) {
            seed = seed * 6364136223846793005ul + 1442695040888963407ul;
            name[i] = letters[(seed >> 33) % (sizeof letters - 1)];
        }
        struct stat st;
        if (lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            return name;
    }
    return std::string();
}

// Gives an open file without a name the name path: through /proc, which any process may
// use, else through the descriptor itself, which needs privilege.
int linkDescriptor(int fd, const std::string &path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int error = errno;
    if (error == EEXIST)
        return error;
    return linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0 ? 0 : error;
}

} // namespace

FileReplacement::FileReplacement(const std::string &path)
    : m_target(resolveLinks(path)), m_dir(directoryOf(m_target))
{
}

FileReplacement::~FileReplacement()
{
    abandon();
}

void FileReplacement::abandon()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        unlink(m_temp.c_str());
    m_temp.clear();
}

int FileReplacement::open()
{
    abandon();
    m_bExists = stat(m_target.c_str(), &m_old) == 0;
    if (m_bExists && !S_ISREG(m_old.st_mode))
        return S_ISDIR(m_old.st_mode) ? EISDIR : EINVAL;
    int error = openUnnamed();
    // Today's way where the kernel or the file system has no nameless files.
    if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT)
        error = openNamed();
    if (error == 0)
        error = takeOverMode(m_fd, m_bExists ? &m_old : nullptr);
    if (error != 0)
        abandon();
    return error;
}

int FileReplacement::openUnnamed()
{
#ifdef O_TMPFILE
    m_fd = ::open(m_dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    m_bUnnamed = m_fd >= 0;
    return m_fd >= 0 ? 0 : errno;
#else
    return EOPNOTSUPP;
#endif
}

int FileReplacement::openNamed()
{
    m_bUnnamed = false;
    std::string temp = m_dir + "/." + baseNameOf(m_target) + ".XXXXXX";
    m_fd = mkostemp(temp.data(), O_CLOEXEC);
    if (m_fd < 0)
        return errno;
    m_temp = temp;
    return 0;
}

int FileReplacement::commit()
{
    if (m_fd < 0)
        return EBADF;
    int error = fsync(m_fd) == 0 ? 0 : errno;
    if (error == 0 && m_bUnnamed)
        error = putUnnamedInPlace();
    if (close(m_fd) != 0 && error == 0)
        error = errno;
    m_fd = -1;
    if (error == 0 && !m_temp.empty() && rename(m_temp.c_str(), m_target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        abandon();
        return error;
    }
    m_temp.clear();
    syncDirectory(m_dir);
    return 0;
}

// A new file takes its name at once; an old one can only be replaced by renaming, so the
// new file gets a hidden name first, for the moment between the link and the rename.
int FileReplacement::putUnnamedInPlace()
{
    if (!m_bExists) {
        const int error = linkDescriptor(m_fd, m_target);
        if (error != EEXIST)
            return error;
    }
    const std::string hidden = freeHiddenName(m_dir + "/." + baseNameOf(m_target) + ".XXXXXX");
    if (hidden.empty())
        return EEXIST;
    if (const int error = linkDescriptor(m_fd, hidden))
        return error;
    m_temp = hidden;
    return 0;
}

namespace {

// Writes the parts, then checks that the file holds them all: a file system that took
// every byte and still holds fewer has lost some, and a short file must not be put in
// place of a whole one.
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

} // namespace

int writeFileAtomically(const std::string &path, const std::vector<std::string_view> &parts)
{
    return writeFileAtomicallyWith(path, partsWriter(parts));
}

int writeFileAtomicallyWith(const std::string &path, const ContentWriter &write)
{
    FileReplacement file(path);
    if (int error = file.open())
        return error;
    if (int error = write(file.fd()))
        return error;
    return file.commit();
}

int writeFileDirectly(const std::string &path, const std::vector<std::string_view> &parts)
{
    return writeFileDirectlyWith(path, partsWriter(parts));
}

int writeFileDirectlyWith(const std::string &path, const ContentWriter &write)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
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
