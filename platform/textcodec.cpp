#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

QString fromGbk(const char *bytes, qsizetype size)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(bytes, size));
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

} // namespace TextCodec
