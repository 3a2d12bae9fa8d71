/*
 * Refuses any edit whose text would take more GBK bytes than the limit.
 */
#include "platform/gbklimitvalidator.h"

#include <QStringEncoder>

GbkLimitValidator::GbkLimitValidator(int maxBytes, QObject *parent)
    : QValidator(parent), m_nMaxBytes(maxBytes)
{
}

QValidator::State GbkLimitValidator::validate(QString &input, int &) const
{
    // There is no Intermediate state: an edit past the limit is refused outright, and the cursor
    // position is not used.
    return byteCount(input) <= m_nMaxBytes ? Acceptable : Invalid;
}

int GbkLimitValidator::byteCount(const QString &text)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return int(bytes.size());
}
