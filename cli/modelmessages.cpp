#include "cli/modelmessages.h"

#include <utility>

namespace ModelMessages {

namespace {

std::string quoted(const std::string &text)
{
    return "(\"" + text + "\")";
}

// The reader's messages that bwl can say in its own words.
const char *readingPhrase(const std::string &text)
{
    static const std::pair<const char *, const char *> phrases[] = {
        {"文件类型不匹配！", "not a word library"},
        {"文件版本号不匹配！", "a version of the library format that bwl does not read"},
        {"文件长度有错！", "the file's length does not match its header; the entries found were read"},
    };
    for (const auto &[model, english] : phrases) {
        if (text == model)
            return english;
    }
    return nullptr;
}

} // namespace

std::string forReading(const std::string &text)
{
    const char *phrase = readingPhrase(text);
    return (phrase ? std::string(phrase) : "the library reader reports a problem") + " " + quoted(text);
}

std::string forSaving(const std::string &text)
{
    return "the library was not saved " + quoted(text);
}

} // namespace ModelMessages
