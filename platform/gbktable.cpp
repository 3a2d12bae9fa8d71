/*
 * Builds two tables from Qt's GBK converter, once and on first use: the character for each lead
 * and trail byte pair, and the pair for each 16-bit character. The four conversions walk their
 * text with these tables and return false at the first byte or character the tables lack. Decoders
 * put the output back to its old length on failure. Encoders write their output only on success.
 */
#include "platform/gbktable.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <QStringEncoder>
#include <array>
#include <memory>
#include <vector>

namespace GbkTable {

namespace {

// 126 lead bytes (0x81 to 0xFE) by 191 trail positions (0x40 to 0xFE); the unused 0x7F position
// stays in so the index is simple arithmetic.
constexpr int kLeads = 0xFE - 0x81 + 1;
constexpr int kTrails = 0xFE - 0x40 + 1;

bool isLead(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

bool isTrail(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

struct Tables
{
    // Zero works as the marker because every stored character is 0x80 or above.
    std::vector<char16_t> toUnicode = std::vector<char16_t>(kLeads * kTrails, 0);   // 0: not round-trip
    // Indexed by any 16-bit code unit; a stored pair is never zero, since its lead byte is at
    // least 0x81.
    std::vector<uint16_t> toGbk = std::vector<uint16_t>(0x10000, 0);                // lead << 8 | trail
};

// Every pair goes through the converter once, each followed by a line feed, which no pair
// contains and which ends whatever an invalid pair left pending. A pair counts when it
// gives one character that encodes back to the same two bytes.
std::unique_ptr<Tables> build()
{
    auto tables = std::make_unique<Tables>();
    QByteArray pairs;
    pairs.reserve(kLeads * kTrails * 3);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            // The 0x7F position is given a trail of 0x40, so every position still has one line and
            // index i matches the split texts; that line is skipped below.
            pairs.append(char(lead)).append(char(isTrail((unsigned char)trail) ? trail : 0x40)).append('\n');
        }
    QStringDecoder decoder("GBK");
    // A pair that decodes to nothing, or to more than one character, gives a line of the wrong
    // size, which the size check below rejects.
    const QStringList texts = QString(decoder.decode(pairs)).split(QLatin1Char('\n'));
    QStringEncoder encoder("GBK");
    for (int lead = 0x81, i = 0; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail, ++i) {
            if (!isTrail((unsigned char)trail) || i >= texts.size() || texts[i].size() != 1)
                continue;
            const QChar c = texts[i][0];
            // ASCII, the replacement character and lone surrogate halves are never stored.
            if (c.unicode() < 0x80 || c == QChar::ReplacementCharacter || c.isSurrogate())
                continue;
            // Each character is encoded from a fresh state, so an earlier error cannot carry over
            // into hasError.
            encoder.resetState();
            const QByteArray back = encoder.encode(QStringView(&c, 1));
            if (encoder.hasError() || back.size() != 2 || uchar(back[0]) != lead || uchar(back[1]) != trail)
                continue;
            tables->toUnicode[size_t((lead - 0x81) * kTrails + (trail - 0x40))] = c.unicode();
            // Encoding is checked against this exact pair, so if two pairs give the same
            // character, at most one is stored and toGbk agrees with toUnicode.
            tables->toGbk[c.unicode()] = uint16_t(lead << 8 | trail);
        }
    return tables;
}

const Tables &tables()
{
    // A function-local static is initialized once, thread-safely by the language's rule, and kept
    // until exit.
    static const std::unique_ptr<Tables> made = build();
    return *made;
}

char16_t lookUp(unsigned char lead, unsigned char trail)
{
    // Bytes outside the lead or trail ranges give 0, the same as a pair with no round-trip
    // character.
    if (!isLead(lead) || !isTrail(trail))
        return 0;
    return tables().toUnicode[size_t((lead - 0x81) * kTrails + (trail - 0x40))];
}

void appendUtf8(char16_t c, std::string &out)
{
    // Inputs are ASCII or stored characters, never surrogates, so at most three bytes are needed:
    // for example, 0x4E2D gives E4 B8 AD.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Walks the bytes, handing each character on; false at the first that is not in the tables.
template <class Sink>
bool walk(std::string_view gbk, Sink put)
{
    for (size_t i = 0; i < gbk.size(); ++i) {
        const auto byte = (unsigned char)gbk[i];
        if (byte < 0x80) {
            put(char16_t(byte));
            continue;
        }
        // A lead byte at the very end has no trail, so the text cannot be decoded here.
        if (i + 1 >= gbk.size())
            return false;
        // The pre-increment consumes the trail byte, so the loop's own increment then moves past
        // the pair.
        const char16_t c = lookUp(byte, (unsigned char)gbk[++i]);
        if (c == 0)
            return false;
        put(c);
    }
    return true;
}

void appendGbk(uint16_t code, std::string &out)
{
    out += char(code >> 8);
    out += char(code & 0xFF);
}

} // namespace

bool decode(std::string_view gbk, QString *out)
{
    const qsizetype start = out->size();
    out->reserve(start + qsizetype(gbk.size()));
    // One unit per byte is enough, since each byte gives at most one character.
    if (walk(gbk, [out](char16_t c) { out->append(QChar(c)); }))
        return true;
    // Characters appended before the failure are dropped, leaving out as it was on entry.
    out->truncate(start);
    return false;
}

bool decodeToUtf8(std::string_view gbk, std::string *out)
{
    const size_t start = out->size();
    if (walk(gbk, [out](char16_t c) { appendUtf8(c, *out); }))
        return true;
    out->resize(start);
    return false;
}

bool encode(QStringView text, std::string *out)
{
    // Built in a local string so that out keeps its old contents when some character has no code.
    std::string bytes;
    bytes.reserve(size_t(text.size()) * 2);
    const Tables &t = tables();
    for (const QChar c : text) {
        // ASCII passes through, so only code units of 0x80 and above are looked up; a surrogate
        // always finds 0 and fails.
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
        } else if (const uint16_t code = t.toGbk[c.unicode()]) {
            appendGbk(code, bytes);
        } else {
            return false;
        }
    }
    *out = std::move(bytes);
    return true;
}

bool encodeUtf8(std::string_view utf8, std::string *out)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    const Tables &t = tables();
    for (size_t i = 0; i < utf8.size();) {
        const auto b0 = (unsigned char)utf8[i];
        char32_t c;
        if (b0 < 0x80) {
            bytes += char(b0);
            ++i;
            continue;
        }
        // A lead from C0 to DF followed by one continuation byte: for example, C3 A9 gives 0xE9.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < utf8.size() && ((unsigned char)utf8[i + 1] & 0xC0) == 0x80) {
            c = char32_t(b0 & 0x1F) << 6 | ((unsigned char)utf8[i + 1] & 0x3F);
            if (c < 0x80)
                return false;   // overlong
            i += 2;
        } else if ((b0 & 0xF0) == 0xE0 && i + 2 < utf8.size() && ((unsigned char)utf8[i + 1] & 0xC0) == 0x80 &&
                   ((unsigned char)utf8[i + 2] & 0xC0) == 0x80) {
            c = char32_t(b0 & 0x0F) << 12 | char32_t((unsigned char)utf8[i + 1] & 0x3F) << 6 |
                ((unsigned char)utf8[i + 2] & 0x3F);
            // Three-byte forms can yield surrogate values 0xD800 to 0xDFFF; toGbk holds 0 for
            // them, so they fail at the lookup below.
            if (c < 0x800)
                return false;   // overlong
            i += 3;
        } else {
            return false;   // four-byte, overlong or broken sequences: the converter decides
        }
        // c is below 0x10000 here, so the index stays inside toGbk.
        const uint16_t code = t.toGbk[c];
        if (code == 0)
            return false;
        appendGbk(code, bytes);
    }
    *out = std::move(bytes);
    return true;
}

} // namespace GbkTable
