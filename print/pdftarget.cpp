/*
 * Judges and writes the PDF's output file. refusal stats the path, which follows links. A missing
 * path passes unless the links loop; otherwise a directory, the library itself, or an existing
 * regular non-PDF without force is refused. write wraps render in a ContentWriter that runs it
 * into a PdfSink on the descriptor the file helpers supply, and turns the outcome into an errno
 * value. An existing path that is neither a regular file nor a directory is written directly;
 * every other path is written atomically. reason and userReason phrase the same refusals for the
 * terminal and for a message box.
 */
#include "print/pdftarget.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

#include "model/atomicfile.h"
#include "print/pdfsink.h"

namespace {

std::string nativePath(const QString &path)
{
    // encodeName gives the path in the file system's local encoding, as stat and the file helpers
    // need.
    return QFile::encodeName(path).toStdString();
}

// The first bytes of the file, or nothing when it cannot be read.
QByteArray headOf(const QString &path, qint64 size)
{
    QFile file(path);
    // read returns at most size bytes; a shorter file gives fewer, so the header check fails.
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

} // namespace

PdfTarget::Refusal PdfTarget::refusal(const Rules &rules) const
{
    struct stat st;
    // stat follows symbolic links, so a link is judged by what it names; a dangling link fails
    // with ENOENT and passes as a new file.
    if (stat(nativePath(m_path).c_str(), &st) != 0) {
        // A new file, possibly named by a link; anything else wrong shows when it is written.
        return errno == ELOOP ? Refusal::LinkLoop : Refusal::None;
    }
    if (S_ISDIR(st.st_mode))
        return Refusal::Directory;
    // An empty library path skips this check.
    if (!rules.library.isEmpty() && sameFile(nativePath(m_path), nativePath(rules.library)))
        return Refusal::TheLibrary;
    // Only a regular file must already look like a PDF; FIFOs and devices pass this check.
    if (S_ISREG(st.st_mode) && !rules.force && !headOf(m_path, 5).startsWith("%PDF-"))
        return Refusal::NotAPdf;
    return Refusal::None;
}

QString PdfTarget::reason(Refusal refusal)
{
    switch (refusal) {
    // None has no reason and gives an empty string, as does any value the switch does not list.
    case Refusal::None: break;
    case Refusal::LinkLoop: return QStringLiteral("is a loop of symbolic links");
    case Refusal::Directory: return QStringLiteral("is a directory");
    case Refusal::TheLibrary: return QStringLiteral("is the library being printed; give another file for the PDF");
    case Refusal::NotAPdf: return QStringLiteral("exists and is not a PDF; use --force to replace it");
    }
    return QString();
}

QString PdfTarget::userReason(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::LinkLoop: return QCoreApplication::translate("PdfTarget", "它是一串首尾相连的符号链接。");
    case Refusal::Directory: return QCoreApplication::translate("PdfTarget", "这是一个文件夹，不是文件。");
    case Refusal::TheLibrary: return QCoreApplication::translate("PdfTarget", "这正是要打印的词库文件，请另选一个文件保存 PDF。");
    case Refusal::NotAPdf: return QCoreApplication::translate("PdfTarget", "这个文件已经存在，而且不是 PDF 文件。");
    }
    return QString();
}

int PdfTarget::write(const Render &render) const
{
    const ContentWriter writer = [&render](int fd) {
        PdfSink sink(fd);
        // The sink's error is checked before render's result, so a failed write reports its own
        // errno even when render also returned false.
        const bool made = render(sink);
        if (sink.error() != 0)
            return sink.error();
        // A render that returned false gives EIO; otherwise finish checks that the document is
        // whole.
        return made ? sink.finish() : EIO;
    };
    struct stat st;
    // Direct only when the path exists and is neither regular nor a directory; a missing path goes
    // through the atomic write.
    const bool direct = stat(nativePath(m_path).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    return direct ? writeFileDirectlyWith(nativePath(m_path), writer) : writeFileAtomicallyWith(nativePath(m_path), writer);
}

bool PdfTarget::keepsEarlierFile() const
{
    struct stat st;
    // stat follows links, so a link to a regular file also counts as kept.
    return stat(nativePath(m_path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
