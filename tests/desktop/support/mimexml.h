/*
 * Reads a shared-mime-info package XML file into one flat record and decodes a magic rule's string
 * value into the bytes it matches. readMimeXml scans every start element in a single pass. It
 * takes the type only from the first mime-type element, but collects icon, generic-icon, glob and
 * match elements wherever they occur, and a later icon overwrites an earlier one.
 * decodeMagicString stands on its own: callers give it the value of a match whose type is
 * "string".
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <optional>

// What a shared-mime-info package file says about its first MIME type.
struct MimeTypeEntry
{
    // offset starts at -1, but a match read from a file has toInt's result, which is 0 when the
    // attribute is missing or not a number.
    struct Match { QString type; int offset = -1; QString value; };

    QString type;
    QString icon;
    QString genericIcon;
    QStringList globs;
    QList<Match> magic;
};

inline MimeTypeEntry readMimeXml(const QString &path)
{
    MimeTypeEntry entry;
    QFile file(path);
    // An unreadable file gives an empty entry: no type and no magic.
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto name = xml.name();
        // The isEmpty test keeps the type of the first mime-type element and ignores any later
        // ones.
        if (name == QLatin1String("mime-type") && entry.type.isEmpty())
            entry.type = a.value(QLatin1String("type")).toString();
        else if (name == QLatin1String("icon"))
            entry.icon = a.value(QLatin1String("name")).toString();
        else if (name == QLatin1String("generic-icon"))
            entry.genericIcon = a.value(QLatin1String("name")).toString();
        else if (name == QLatin1String("glob"))
            entry.globs << a.value(QLatin1String("pattern")).toString();
        else if (name == QLatin1String("match"))
            entry.magic.append({a.value(QLatin1String("type")).toString(),
                                a.value(QLatin1String("offset")).toInt(),
                                a.value(QLatin1String("value")).toString()});
    }
    return entry;
}

// The bytes of a "string" match value: the C escapes that shared-mime-info knows (\0, \t,
// \n, \r, \\, \xAB, octal \777) and plain characters. Nothing for an escape it does not know.
inline std::optional<QByteArray> decodeMagicString(const QString &value)
{
    const QByteArray in = value.toUtf8();
    QByteArray out;
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and is rejected.
        if (++i == in.size())
            return std::nullopt;
        const char c = in[i];
        if (c == 'x') {
            // Exactly two hex digits are needed. "\x41" adds 0x41 and skips both digits, while
            // "\x4" at the end of the string has only one digit and fails.
            const QByteArray hex = in.mid(i + 1, 2);
            bool ok = false;
            const int byte = hex.toInt(&ok, 16);
            if (hex.size() != 2 || !ok)
                return std::nullopt;
            out += char(byte);
            i += 2;
        } else if (isOctal(c)) {
            int byte = 0;
            int n = 0;
            // Takes up to three octal digits. "\101" gives 1*64 + 0*8 + 1 = 65, and "\0" stops
            // after one digit with 0. The i += n - 1 leaves the outer ++i to step past the last
            // digit.
            for (; n < 3 && i + n < in.size() && isOctal(in[i + n]); ++n)
                byte = byte * 8 + (in[i + n] - '0');
            out += char(byte);
            i += n - 1;
        } else if (c == 't' || c == 'n' || c == 'r' || c == '\\') {
            // Only these four letter escapes are known; any other letter makes the whole value
            // fail.
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : '\\';
        } else {
            return std::nullopt;
        }
    }
    return out;
}
