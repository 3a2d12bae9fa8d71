#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/gbktable.h"

namespace TextCodec {

namespace {

// Opening a GBK converter costs far more than converting a field, so each thread keeps one
// of each and resets it before every text.
QStringDecoder &gbkDecoder()
{
    thread_local QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder;
}

QStringEncoder &gbkEncoder()
{
    thread_local QStringEncoder encoder("GBK");
    encoder.resetState();
    return encoder;
}

} // namespace

QString fromGbk(const char *bytes, qsizetype size)
{
    QString text;
    if (GbkTable::decode(std::string_view(bytes, size_t(size)), &text))
        return text;
    QStringDecoder &decoder = gbkDecoder();
    text = decoder.decode(QByteArrayView(bytes, size));
    // The decoder keeps a lead byte that ends the text pending, waiting for its trail byte,
    // and has no call that flushes it. A line feed can neither complete nor start a
    // double-byte character, so decoding one turns the pending byte into U+FFFD like any
    // other byte that is not GBK; the line feed itself is dropped again.
    QString rest = decoder.decode(QByteArrayView("\n", 1));
    rest.chop(1);
    return text + rest;
}

QString fromGbk(std::string_view bytes)
{
    return fromGbk(bytes.data(), qsizetype(bytes.size()));
}

bool encodesExactly(const QString &text, std::string_view gbk)
{
    std::string bytes;
    if (GbkTable::encode(text, &bytes))
        return bytes == gbk;
    QStringEncoder &encoder = gbkEncoder();
    const QByteArray encoded = encoder.encode(text);
    return !encoder.hasError() && QByteArrayView(encoded) == QByteArrayView(gbk.data(), qsizetype(gbk.size()));
}

bool toGbk(const QString &text, std::string *out)
{
    if (GbkTable::encode(text, out))
        return true;
    QStringEncoder &encoder = gbkEncoder();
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
