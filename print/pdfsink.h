#pragma once

#include <QByteArray>
#include <QIODevice>

// The device a PDF is written into: a file descriptor, written as the bytes come, with
// the first failure kept as its errno value (a write past the file-size limit, a full
// disk) and what finish() needs to tell whether the file holds a whole PDF.
class PdfSink : public QIODevice
{
public:
    explicit PdfSink(int fd);

    bool isSequential() const override { return true; }

    // 0 when the file holds the whole document: every write went through, it begins as a
    // PDF and ends with its end-of-file mark, and a regular file is as long as what was
    // written. Else the errno value of the failed write, or EIO.
    int finish() const;
    int error() const { return m_nError; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_fd;
    int m_nError = 0;
    qint64 m_nWritten = 0;
    QByteArray m_head;   // the first bytes, for the header
    QByteArray m_tail;   // the last bytes, for the end-of-file mark
};
