// The least a CSV exporter and importer of word libraries must do, as a yardstick for bwl:
// no checks beyond the format, one iconv converter each way, whole-file reads and writes.
//   minimal_cli generate N OUT.csv     a CSV of N entries like a learner's library
//   minimal_cli export IN.bwl OUT.csv  read, unscramble, split at "$", convert, write CSV
//   minimal_cli import IN.csv OUT.bwl  parse CSV, convert, build and scramble, write
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The scrambled entry stream begins at this offset in a library file. Export skips the bytes
// before it, and import leaves them zero except for the count.
constexpr size_t kStreamOffset = 250;

std::string readFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const char *path, const std::string &bytes)
{
    std::FILE *f = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// XORs each byte with the low byte of its position and with key. Applying it twice restores the
// data, so the same function both scrambles and unscrambles. Byte 0 is XORed with key alone.
void scramble(char *data, size_t length, uint8_t key)
{
    for (size_t i = 0; i < length; ++i)
        data[i] = char(uint8_t(data[i]) ^ uint8_t(i & 0xFF) ^ key);
}

class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter() { iconv_close(m_cd); }
    // Grows out by twice the input plus four bytes, converts into that room and trims what was not
    // written. A two-byte GBK character becomes three UTF-8 bytes, which stays within the room.
    void append(std::string_view in, std::string &out)
    {
        const size_t at = out.size();
        out.resize(at + in.size() * 2 + 4);
        char *src = const_cast<char *>(in.data());
        size_t srcLeft = in.size();
        char *dst = out.data() + at;
        size_t dstLeft = out.size() - at;
        iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
        out.resize(out.size() - dstLeft);
    }

private:
    iconv_t m_cd;
};

// Bytes below 0x80 are kept as they are, and others become two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
void appendLatin1(std::string_view codes, std::string &out)
{
    for (unsigned char c : codes) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

// Quotes a field only when it holds a comma, a quote or a line break, doubling each quote inside:
// a"b gives "a""b".
void appendCsvField(std::string_view field, std::string &out)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

int exportCsv(const char *in, const char *outPath)
{
    // The whole file is read at once; the header before kStreamOffset is not looked at.
    std::string bytes = readFile(in);
    // A file no longer than the header holds no stream and fails with status 1.
    if (bytes.size() <= kStreamOffset)
        return 1;
    // The stream starts with "$W": its first byte gives the key away.
    scramble(bytes.data() + kStreamOffset, bytes.size() - kStreamOffset, uint8_t(bytes[kStreamOffset] ^ '$'));
    const std::string_view stream = std::string_view(bytes).substr(kStreamOffset);
    Converter gbk("UTF-8", "GBK");
    std::string out = "word,phonetic,meaning,lesson\n";
    std::string field;
    // at is kept on a '$' and stream[at + 1] is the tag; the loop stops at the "$$" that closes
    // the stream.
    for (size_t at = 0; at + 1 < stream.size() && stream[at + 1] != '$';) {
        const char tag = stream[at + 1];
        if (tag == 'L') {
            // A lesson is two bytes, low byte first, with no closing text: 0x2C 0x01 gives 300.
            // The record's line ends here.
            const unsigned lesson = uint8_t(stream[at + 2]) | unsigned(uint8_t(stream[at + 3])) << 8;
            out += std::to_string(lesson);
            out += '\n';
            at += 4;
            continue;
        }
        const size_t end = stream.find('$', at + 2);
        const std::string_view text = stream.substr(at + 2, end - at - 2);
        field.clear();
        if (tag == 'T')
            appendLatin1(text, field);
        else
            gbk.append(text, field);
        appendCsvField(field, out);
        out += ',';
        // Each field gets a comma after it, and a missing field still needs its comma. A word
        // followed straight by $L gives word,,, and then the lesson, matching the four-column
        // heading.
        if (tag == 'W' && (stream.substr(end, 2) == "$C" || stream.substr(end, 2) == "$L"))
            out += ',';   // no transcription
        if (tag != 'C' && stream.substr(end, 2) == "$L")
            out += ',';   // no meaning
        at = end;
    }
    writeFile(outPath, out);
    return 0;
}

// Splits one CSV record starting at at; quoted fields may hold commas, quotes and breaks.
size_t readRecord(std::string_view csv, size_t at, std::vector<std::string> &fields)
{
    fields.clear();
    std::string field;
    bool quoted = false;
    // Outside quotes, a comma ends a field, a newline ends the record and a carriage return is
    // dropped, so CRLF lines read as LF ones. Inside quotes, a doubled quote stands for one quote
    // and a single quote ends the quoting.
    for (; at < csv.size(); ++at) {
        const char c = csv[at];
        if (quoted) {
            if (c == '"' && at + 1 < csv.size() && csv[at + 1] == '"')
                field += '"', ++at;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            ++at;
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    // Returns the position after the record's newline, or the end of the input.
    return at;
}

// Reverses appendLatin1: each non-ASCII character is taken as a two-byte sequence and folded into
// one byte, so 0xC3 0xA9 gives 0xE9.
void appendCodes(std::string_view utf8, std::string &out)
{
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = (unsigned char)utf8[i];
        if (c < 0x80)
            out += char(c);
        else
            out += char(((c & 0x1F) << 6) | ((unsigned char)utf8[++i] & 0x3F));
    }
}

int importCsv(const char *in, const char *outPath)
{
    const std::string csv = readFile(in);
    Converter gbk("GBK", "UTF-8");
    std::string stream;
    std::vector<std::string> fields;
    size_t at = readRecord(csv, 0, fields);   // the heading
    uint32_t count = 0;
    while (at < csv.size()) {
        at = readRecord(csv, at, fields);
        // Records without exactly four fields are skipped and not counted, such as a blank line
        // with its single empty field.
        if (fields.size() != 4)
            continue;
        stream += "$W";
        gbk.append(fields[0], stream);
        if (!fields[1].empty()) {
            stream += "$T";
            appendCodes(fields[1], stream);
        }
        if (!fields[2].empty()) {
            stream += "$C";
            gbk.append(fields[2], stream);
        }
        // Only the low 16 bits of the lesson are stored, low byte first, as exportCsv reads them
        // back.
        const unsigned lesson = unsigned(std::strtoul(fields[3].c_str(), nullptr, 10));
        stream += "$L";
        stream += char(lesson & 0xFF);
        stream += char(lesson >> 8);
        ++count;
    }
    stream += "$$";
    std::string file(kStreamOffset, '\0');
    // The count goes into the zero-filled header as four bytes in the machine's byte order, and
    // its low byte becomes the scrambling key.
    std::memcpy(file.data() + 13, &count, 4);
    scramble(stream.data(), stream.size(), uint8_t(count & 0xFF));
    writeFile(outPath, file + stream);
    return 0;
}

int generate(long entries, const char *outPath)
{
    // The seed is fixed, so the same N gives the same file on every run.
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) { return int(random() % unsigned(high - low + 1)) + low; };
    const char codes[] = "abdefghijklmnoprstuvwzAEINQRUV5:";
    std::string out = "word,phonetic,meaning,lesson\n";
    for (long i = 0; i < entries; ++i) {
        for (int n = pick(3, 12); n > 0; --n)
            out += char('a' + pick(0, 25));
        out += ',';
        for (int n = pick(4, 14); n > 0; --n)
            out += codes[pick(0, int(sizeof codes) - 2)];
        out += ',';
        for (int n = pick(2, 8); n > 0; --n) {   // CJK characters U+4E00..U+8FFF as UTF-8
            const unsigned c = 0x4E00 + unsigned(pick(0, 0x3FFF));
            // Encoded as three-byte UTF-8: 0x4E00 gives 0xE4 0xB8 0x80.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
        out += ',' + std::to_string(pick(1, 60)) + '\n';
    }
    writeFile(outPath, out);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Each command takes exactly two arguments after its name; anything else prints the usage and
    // exits with 2.
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return exportCsv(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "import") == 0)
        return importCsv(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(std::atol(argv[2]), argv[3]);
    std::fprintf(stderr, "usage: minimal_cli generate N OUT.csv | export IN.bwl OUT.csv | import IN.csv OUT.bwl\n");
    return 2;
}
