/*
 * Turns a model message into one English phrase, followed by the model's own text in parentheses
 * and quotes. For reading messages, the whole text is matched exactly first, and then checked for
 * a known opening; anything unmatched gets a general phrase. Saving messages always get the same
 * phrase.
 */
#include "cli/modelmessages.h"

#include <utility>

namespace ModelMessages {

namespace {

std::string quoted(const std::string &text)
{
    // For example, text abc gives ("abc").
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
    // Messages that go on with counts or names: known by how they begin.
    static const std::pair<const char *, const char *> openings[] = {
        {"词库文件已损坏", "the entry data is damaged; the entries before the damage were read"},
        {"词库文件头中记录的数据长度有错",
         "the header gives the entry data a wrong length; every entry was read from the file itself"},
        {"词库文件头中记录的单词数有错",
         "the header gives a wrong word count; the entries were read with the key the data itself shows"},
        {"无法打开", "not a regular file"},
    };
    // Whole-text matches are tried before openings, so an opening never hides an exact phrase.
    for (const auto &[model, english] : phrases) {
        if (text == model)
            return english;
    }
    for (const auto &[model, english] : openings) {
        // rfind starting at 0 can only match at position 0, so this tests whether text begins with
        // model.
        if (text.rfind(model, 0) == 0)
            return english;
    }
    return nullptr;
}

} // namespace

std::string forReading(const std::string &text)
{
    const char *phrase = readingPhrase(text);
    // For example, an unknown message X gives: the library reader reports a problem ("X").
    return (phrase ? std::string(phrase) : "the library reader reports a problem") + " " + quoted(text);
}

std::string forSaving(const std::string &text)
{
    return "the library was not saved " + quoted(text);
}

} // namespace ModelMessages
