// Runs "bwl info" on arbitrary bytes. What it prints must be one line per header field,
// without control characters, and must agree with a reading of the header block made here
// from the input's own bytes, so that nothing printed comes from beyond the end of the file.

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/bwlcommands.h"
#include "fuzz/fuzzsupport.h"
#include "model/wordlib.h"

namespace {

constexpr const char *kName = "bwl_info_fuzzer";
constexpr size_t kBlockSize = CWordLibFileHeader::kBlockSize;

[[noreturn]] void fail(const std::string &what)
{
    FuzzSupport::fail(kName, what);
}

// The header block as the input gives it: unscrambled, every byte the input lacks zero.
struct ReferenceHeader
{
    ReferenceHeader(const uint8_t *data, size_t size)
    {
        const size_t have = size < kBlockSize ? size : kBlockSize;
        if (have > 0)
            std::memcpy(block, data, have);
        CWordLib::ScrambleHeader(block);
        std::memset(block + have, 0, kBlockSize - have);
    }
    std::string text(size_t offset, size_t width) const
    {
        const char *at = reinterpret_cast<const char *>(block + offset);
        return std::string(at, strnlen(at, width));
    }
    int32_t number(size_t offset) const
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(block[offset + size_t(i)]) << (8 * i);
        return int32_t(v);
    }

    uint8_t block[kBlockSize];
};

struct TextField
{
    const char *label;
    size_t offset;
    size_t width;
};

// The fields info prints as text, with where the block holds them.
const TextField kTextFields[] = {
    {"format", 0, 6},   {"category", 17, 40}, {"name", 57, 40}, {"author", 97, 10},
    {"e-mail", 107, 30}, {"web site", 137, 40},
};

const char *const kLabels[] = {
    "format", "version", "scrambling tag", "word count", "category", "name", "author", "e-mail",
    "web site", "password", "body length", "entries read", "entry data",
};

std::vector<std::string> splitLines(const std::string &text, const char *stream)
{
    if (!text.empty() && text.back() != '\n')
        fail(std::string(stream) + " does not end in a line end");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool isPlainAscii(const std::string &text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

void checkNoControlCharacters(const std::string &line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            fail("a control character in the line \"" + line + "\"");
    }
}

// "label: value" lines in info's order; the values by label.
std::vector<std::string> valuesOf(const std::vector<std::string> &lines)
{
    constexpr size_t count = std::size(kLabels);
    if (lines.size() != count)
        fail(std::to_string(lines.size()) + " lines of info, expected " + std::to_string(count));
    std::vector<std::string> values;
    for (size_t i = 0; i < count; ++i) {
        const std::string prefix = std::string(kLabels[i]) + ": ";
        if (lines[i].compare(0, prefix.size(), prefix) != 0)
            fail("line " + std::to_string(i + 1) + " is \"" + lines[i] + "\", expected " + prefix);
        checkNoControlCharacters(lines[i]);
        values.push_back(lines[i].substr(prefix.size()));
    }
    return values;
}

size_t indexOf(const char *label)
{
    for (size_t i = 0; i < std::size(kLabels); ++i) {
        if (std::strcmp(kLabels[i], label) == 0)
            return i;
    }
    fail(std::string("no label ") + label);
}

void expectValue(const std::vector<std::string> &values, const char *label, const std::string &expected)
{
    const std::string &value = values[indexOf(label)];
    if (value != expected)
        fail(std::string(label) + " printed as \"" + value + "\", the file has \"" + expected + "\"");
}

// Text fields can be compared whole where the bytes need neither GBK nor escaping.
void checkTextFields(const std::vector<std::string> &values, const ReferenceHeader &header)
{
    for (const TextField &field : kTextFields) {
        const std::string expected = header.text(field.offset, field.width);
        if (isPlainAscii(expected))
            expectValue(values, field.label, expected);
    }
}

// The tag, then a note that says what it means for the entry data.
void checkScramblingTag(const std::string &value, const std::string &tag)
{
    const std::string note = tag == "LOCKED" ? " (entry data stored scrambled, not encrypted)"
                                             : " (entry data stored plain)";
    if (isPlainAscii(tag) && value != tag + note)
        fail("scrambling tag printed as \"" + value + "\", the file has \"" + tag + "\"");
}

// "N" or "N (the file holds M)": M, or N when there is no note, must fit in the file.
void checkBodyLength(const std::string &value, int32_t stored, size_t fileSize)
{
    const std::string head = std::to_string(stored);
    long held = stored;
    if (value != head) {
        const std::string note = " (the file holds ";
        if (value.compare(0, head.size() + note.size(), head + note) != 0 || value.back() != ')')
            fail("body length printed as \"" + value + "\"");
        held = std::stol(value.substr(head.size() + note.size()));
    }
    const long available = fileSize > size_t(CWordLib::kStreamOffset)
        ? long(fileSize) - CWordLib::kStreamOffset : 0;
    if (held < 0 || held > available)
        fail("body length \"" + value + "\" for " + std::to_string(available) + " bytes of body");
}

void checkInfo(const std::string &out, const uint8_t *data, size_t size)
{
    const std::vector<std::string> values = valuesOf(splitLines(out, "info"));
    const ReferenceHeader header(data, size);
    checkTextFields(values, header);
    expectValue(values, "version", std::to_string(int(header.block[6])));
    checkScramblingTag(values[indexOf("scrambling tag")], header.text(7, 6));
    expectValue(values, "word count", std::to_string(header.number(13)));
    expectValue(values, "password", header.text(177, 16).empty() ? "none" : "set");
    checkBodyLength(values[indexOf("body length")], header.number(193), size);
    const unsigned long entries = std::stoul(values[indexOf("entries read")]);
    if (entries > size)
        fail(std::to_string(entries) + " entries read from " + std::to_string(size) + " bytes");
}

void checkDiagnostics(const std::string &err)
{
    for (const std::string &line : splitLines(err, "standard error")) {
        if (line.compare(0, 5, "bwl: ") != 0)
            fail("standard error has the line \"" + line + "\"");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzSupport::ScratchFile input("bwl_info_in");
    input.write(data, size);
    std::ostringstream out, err;
    // A damaged library is shown all the same; without this option its status would say so.
    const int status = Bwl::info({input.path(), "--accept-damaged"}, out, err);
    checkDiagnostics(err.str());
    if (status == 0)
        checkInfo(out.str(), data, size);
    else if (!out.str().empty() || err.str().empty())
        fail("info failed without saying why on standard error alone");
    return 0;
}
