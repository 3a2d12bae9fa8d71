#pragma once

#include <QByteArray>
#include <QString>

// The file a PDF goes to, judged before anything is printed and written as a library is
// saved: a regular file, or a new one, is replaced in one step through a temporary file
// beside it, so that a failed write leaves the earlier file as it was; a symbolic link is
// written through to the file it names; a FIFO or a device is written directly and stays
// what it is; a directory is refused.
class PdfTarget
{
public:
    struct Rules
    {
        QString library;      // the library being printed, which is never written over
        bool force = false;   // an existing file that is not a PDF may be replaced
    };
    enum class Refusal { None, LinkLoop, Directory, TheLibrary, NotAPdf };

    explicit PdfTarget(QString path) : m_path(std::move(path)) {}

    Refusal refusal(const Rules &rules) const;
    // Why, in a phrase after the file's name: for the terminal, and for a message box.
    static QString reason(Refusal refusal);
    static QString userReason(Refusal refusal);

    // Writes the whole document: 0 when it is there whole, else the errno value of the step
    // that failed (EIO for a document that is not whole itself).
    int write(const QByteArray &pdf) const;
    // Whether a failed write kept a file that was there before: true for a regular file.
    bool keepsEarlierFile() const;

    const QString &path() const { return m_path; }

    // Whether data is a whole PDF: its header at the start and its end-of-file mark at the end.
    static bool isWholePdf(const QByteArray &data);

private:
    QString m_path;
};
