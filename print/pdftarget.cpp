#include "print/pdftarget.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "model/atomicfile.h"

namespace {

std::string nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The first bytes of the file, or nothing when it cannot be read.
QByteArray headOf(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString PdfTarget::refusal(const Rules &rules) const
{
    struct stat st;
    if (stat(nativePath(m_path).c_str(), &st) != 0) {
        // A new file, possibly named by a link; anything else wrong shows when it is written.
        return errno == ELOOP ? QStringLiteral("is a loop of symbolic links") : QString();
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("is a directory");
    if (!rules.library.isEmpty() && sameFile(nativePath(m_path), nativePath(rules.library)))
        return QStringLiteral("is the library being printed; give another file for the PDF");
    if (S_ISREG(st.st_mode) && !rules.force && !headOf(m_path, 5).startsWith("%PDF-"))
        return QStringLiteral("exists and is not a PDF; use --force to replace it");
    return QString();
}

bool PdfTarget::isWholePdf(const QByteArray &data)
{
    return data.startsWith("%PDF-") && data.trimmed().endsWith("%%EOF");
}

QString PdfTarget::write(const QByteArray &pdf) const
{
    if (!isWholePdf(pdf))
        return QStringLiteral("the PDF could not be made whole");
    const std::vector<std::string_view> parts = {std::string_view(pdf.constData(), size_t(pdf.size()))};
    struct stat st;
    const bool direct = stat(nativePath(m_path).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    const int error = direct ? writeFileDirectly(nativePath(m_path), parts)
                                : writeFileAtomically(nativePath(m_path), parts);
    return error == 0 ? QString() : reasonOf(error);
}
