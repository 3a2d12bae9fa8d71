#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

QString fromGbk(const char *bytes, qsizetype size)
{
    QStringDecoder decoder("GBK");
    QString text = decoder.decode(QByteArrayView(bytes, size));
    // The decoder keeps a lead byte that ends the text pending, waiting for its trail byte,
    // and has no call that flushes it. A line feed can neither complete nor start a
    // double-byte character, so decoding one turns the pending byte into U+FFFD like any
    // other byte that is not GBK; the line feed itself is dropped again.
    QString rest = decoder.decode(QByteArrayView("\n", 1));
    rest.chop(1);
    return text + rest;
}

QString fromGbk(const std::string &bytes)
{
    return fromGbk(bytes.data(), qsizetype(bytes.size()));
}

bool toGbk(const QString &text, std::string *out)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    // The encoder substitutes what it cannot map; only an exact round trip is a success.
    if (encoder.hasError() || fromGbk(bytes.constData(), bytes.size()) != text)
        return false;
    out->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

std::string programText(const char *utf8)
{
    std::string bytes;
    toGbk(QString::fromUtf8(utf8), &bytes);
    return bytes;
}

} // namespace TextCodec
