/*
 * Converts entry texts between library bytes and UTF-8, with QString as the middle form. GBK goes
 * through TextCodec, and transcription codes go through Latin-1, which gives each byte the code
 * point of the same number. The direction from UTF-8 to the library explains each failure by
 * naming the offending character.
 */
#include "cli/entrytext.h"

#include <cstdio>

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include "platform/textcodec.h"

namespace EntryText {

namespace {

std::string toStd(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// A byte order mark inside a field is text like any other, so it is not skipped.
bool decodeUtf8(std::string_view utf8, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    *text = decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    return !decoder.hasError();
}

std::string describe(char32_t c)
{
    char code[16];
    // The code has at least four hex digits: U+00E9, U+1F600.
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // Unprintable characters appear only as their code, so they cannot break the one-line message.
    if (!QChar::isPrint(c))
        return code;
    std::string text = "\"";
    text += toStd(QString::fromUcs4(&c, 1));
    text += "\" (";
    text += code;
    text += ")";
    return text;
}

std::string firstCharacterNotInGbk(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        std::string ignored;
        // Encoding one character at a time finds the first one that fails. "a character" covers a
        // text whose characters each pass on their own.
        if (!TextCodec::toGbk(QString::fromUcs4(&c, 1), &ignored))
            return describe(c);
    }
    return "a character";
}

} // namespace

bool gbkToUtf8(const std::string &gbk, std::string *utf8)
{
    const QString text = TextCodec::fromGbk(gbk);
    *utf8 = toStd(text);
    std::string back;
    // Success comes only when re-encoding gives back exactly the input bytes. *utf8 is filled
    // either way.
    return TextCodec::toGbk(text, &back) && back == gbk;
}

std::string codesToUtf8(const std::string &codes)
{
    return toStd(QString::fromLatin1(codes.data(), qsizetype(codes.size())));
}

bool utf8ToGbk(std::string_view utf8, std::string *gbk, std::string *problem)
{
    QString text;
    if (!decodeUtf8(utf8, &text)) {
        *problem = "not valid UTF-8";
        return false;
    }
    if (!TextCodec::toGbk(text, gbk)) {
        *problem = firstCharacterNotInGbk(text) + " cannot be stored in GBK";
        return false;
    }
    return true;
}

bool utf8ToCodes(std::string_view utf8, std::string *codes, std::string *problem)
{
    QString text;
    if (!decodeUtf8(utf8, &text)) {
        *problem = "not valid UTF-8";
        return false;
    }
    for (const char32_t c : text.toUcs4()) {
        // Checked before conversion, so each character is known to fit in one byte.
        if (c > 0xFF) {
            *problem = describe(c) + " is not a code of the phonetic font (U+0000 to U+00FF)";
            return false;
        }
    }
    const QByteArray bytes = text.toLatin1();
    codes->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

std::string quoted(std::string_view utf8)
{
    constexpr size_t kLongest = 40;
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The cut falls only at the start of a character, so a multibyte character is never split.
        // The limit counts bytes.
        if (i >= kLongest && (byte & 0xC0) != 0x80) {
            out += "...";
            break;
        }
        // Control bytes become \xHH (a tab becomes \x09). Bytes from 0x80 up are copied as they
        // are.
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(byte));
            out += escape;
        } else {
            out += char(byte);
        }
    }
    return out + "\"";
}

} // namespace EntryText
