#pragma once

#include <QString>
#include <functional>

class QIODevice;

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

    // Makes the document into the device that render is given; false when it could not.
    using Render = std::function<bool(QIODevice &device)>;
    // Writes the whole document as render makes it: 0 when the file holds it whole, else the
    // errno value of the step that failed (EIO for a document that is not whole itself).
    int write(const Render &render) const;
    // Whether a failed write kept a file that was there before: true for a regular file.
    bool keepsEarlierFile() const;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};
