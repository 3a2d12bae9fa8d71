#pragma once

#include <QValidator>

// Keeps a line edit's text within a number of bytes of GBK, where a Chinese character
// counts two: an edit that would make the text longer is refused. Characters that GBK
// cannot encode are left to whoever reads the text back; here they count one byte.
class GbkLimitValidator : public QValidator
{
    Q_OBJECT

public:
    GbkLimitValidator(int maxBytes, QObject *parent);

    int maxBytes() const { return m_nMaxBytes; }
    State validate(QString &input, int &pos) const override;

    // The length of text in bytes of GBK.
    static int byteCount(const QString &text);

private:
    int m_nMaxBytes;
};
