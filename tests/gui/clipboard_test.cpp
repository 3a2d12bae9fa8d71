// Cut, copy and paste of whole entries in the word grid: the block on the clipboard and its
// order, where pasted entries go, blocks and texts that are refused, and text exchanged
// with other programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "clipboard/wordclipboard.h"
#include "model/clipboardblock.h"
#include "platform/commandids.h"
#include "support/gridharness.h"

using namespace gridtest;

namespace {

// The three clipboard commands are written as the harness's "cmd <id>" step with the platform's
// command ids, so that script() can swap them in for the "$" placeholders.
const std::string kCopy = "cmd " + std::to_string(ID_EDIT_COPY);
const std::string kCut = "cmd " + std::to_string(ID_EDIT_CUT);
const std::string kPaste = "cmd " + std::to_string(ID_EDIT_PASTE);

// "$copy" and the like in a script stand for the clipboard commands.
std::string script(std::string text)
{
    // The search for each name starts again from the front after every replacement. This ends only
    // because no replacement text contains a placeholder. For example, "$copy; $paste" becomes
    // kCopy + "; " + kPaste.
    for (const auto &[name, step] : {std::pair{"$copy", kCopy}, {"$cut", kCut}, {"$paste", kPaste}}) {
        for (size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, std::string(name).size(), step);
    }
    return text;
}

// The items are owned by store, and the returned pointers are views into it, so store must outlive
// every use of them. Because store holds unique_ptrs, pushing more items does not move the ones
// already made.
std::vector<const CWordItem *> itemsOf(const std::vector<Entry> &entries, EntryStream::WordList *store)
{
    std::vector<const CWordItem *> out;
    for (const Entry &e : entries) {
        store->push_back(std::make_unique<CWordItem>());
        store->back()->SetItem(e.word, e.phonetic, e.meaning, e.lesson);
        out.push_back(store->back().get());
    }
    return out;
}

// Puts exactly these formats on the clipboard.
void putOnClipboard(const std::optional<std::string> &block, const std::optional<QString> &text)
{
    // Leaving an argument empty leaves that format off the clipboard, so a test can offer a block
    // alone, text alone or both. The clipboard takes ownership of the QMimeData.
    auto *data = new QMimeData;
    // The size is passed explicitly, so zero bytes inside the block reach the clipboard instead of
    // ending it.
    if (block)
        data->setData(WordClipboard::mimeType(), QByteArray(block->data(), qsizetype(block->size())));
    if (text)
        data->setText(*text);
    QApplication::clipboard()->setMimeData(data);
}

// This places a block built from the entries with no text beside it. store keeps the items alive
// while build() reads them.
void putEntries(const std::vector<Entry> &entries)
{
    EntryStream::WordList store;
    putOnClipboard(ClipboardBlock::build(itemsOf(entries, &store)), std::nullopt);
}

// "block w2|p2|m2:2 w5|p5|m5:5" and "text '...'" with control characters escaped.
std::string clipboardDump()
{
    // A null QMimeData counts as no block, and its text as empty.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    std::string out = "block ";
    if (!data || !data->hasFormat(WordClipboard::mimeType())) {
        out += "none";
    } else {
        const QByteArray bytes = data->data(WordClipboard::mimeType());
        EntryStream::WordList read;
        ClipboardBlock::Problem problem;
        // A block that fails to read shows only "unreadable"; the reason in problem is not part of
        // the dump.
        if (!ClipboardBlock::read(std::string(bytes.constData(), size_t(bytes.size())), &read, &problem)) {
            out += "unreadable";
        } else {
            std::vector<std::string> entries;
            for (const auto &item : read)
                entries.push_back(escaped(item->GetWord() + "|" + item->GetPhonetic() + "|" + item->GetMeaning()) + ":"
                                  + std::to_string(item->GetLesson()));
            // A block that reads but holds no entries shows "empty", so that it differs from
            // "none".
            out += entries.empty() ? "empty" : join(entries, " ");
        }
    }
    // The text is escaped, so its tabs and newlines appear as \x09 and \x0A in the expected
    // strings.
    const QString text = data ? data->text() : QString();
    return out + "\ntext '" + escaped(text.toStdString()) + "'";
}

// This describes one scripted scenario. The library opens with `entries` numbered entries, `setup`
// runs before h.mark() and `act` runs after it. The expected tree and status lines show only what
// `act` caused; for example, clicks in setup leave "status pos - | sel -".
struct ScriptCase
{
    const char *name;
    int entries;
    const char *setup;
    const char *act;
    const char *expected;   // the harness's dump, then the clipboard's
};

void runCases(const ScriptCase *begin, const ScriptCase *end)
{
    for (const ScriptCase *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        // The clipboard is reset to the plain text "clip" before every case. A case that copies
        // nothing therefore shows "block none" and "text 'clip'", and no case sees what an earlier
        // one left.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        // A fresh harness per case keeps library, selection and editor state from carrying over.
        GridHarness h;
        h.open(numbered(c->entries));
        h.run(script(c->setup));
        h.mark();
        h.run(script(c->act));
        EXPECT_EQ(h.dump() + "\n" + clipboardDump(), c->expected) << c->name;
    }
}

} // namespace

// The text shows transcriptions as symbols: "p5" as "pˈ" (\xCB\x88), 5 being the stress mark.
TEST(GridClipboard, CopyAndCutPutTheSelectionInLibraryOrder)
{
    // The selection lists rows in click order, but the block and text list them in library order.
    // In the second case sel [5 7 2] copies w2, w5, w7. Cut removes the rows and reports each one
    // in the tree line.
    const ScriptCase cases[] = {
        {"clicks from the bottom up", 8, "click 5 1; ctrl 2 1", "$copy",
         R"(cur 2/1 editing sel [2 5] editor 2/1 'w2' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos - | sel -
boxes -
modified 0
block w2|p2|m2:2 w5|p5|m5:5
text 'w2\x09p2\x09m2\x092\x0Aw5\x09p\xCB\x88\x09m5\x095\x0A')"},
        {"clicks from the top down", 8, "click 2 1; ctrl 7 1; ctrl 5 1", "$copy",
         R"(cur 5/1 editing sel [5 7 2] editor 5/1 'w5' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8
tree -
status pos - | sel -
boxes -
modified 0
block w2|p2|m2:2 w5|p5|m5:5 w7|p7|m7:7
text 'w2\x09p2\x09m2\x092\x0Aw5\x09p\xCB\x88\x09m5\x095\x0Aw7\x09p\xCB\x8C\x09m7\x097\x0A')"},
        {"select all gives ascending order", 3, "click 2 3; cmd 32774", "$copy",
         R"(cur 2/3 editing sel [1 2 3] editor 2/3 'm2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0
block w1|p1|m1:1 w2|p2|m2:2 w3|p3|m3:3
text 'w1\x09p1\x09m1\x091\x0Aw2\x09p2\x09m2\x092\x0Aw3\x09p3\x09m3\x093\x0A')"},
        {"the editor's text is stored before it is copied", 3, "click 2 1; edit; type x", "$copy",
         R"(cur 2/1 editing sel [2] editor 2/1 'w2x' focus editor
entries w1:1 w2x:2 w3:3
tree -
status pos - | sel -
boxes -
modified 1
block w2x|p2|m2:2
text 'w2x\x09p2\x09m2\x092\x0A')"},
        {"cut of entries 2 and 5 of 8 leaves row 3 current", 8, "click 2 1; ctrl 5 1", "$cut",
         R"(cur 3/1 editing sel [3] editor 3/1 'w4' focus editor
entries w1:1 w3:3 w4:4 w6:6 w7:7 w8:8
tree -'w2', -'w5'
status pos row 3 col 1 | sel 1
boxes -
modified 1
block w2|p2|m2:2 w5|p5|m5:5
text 'w2\x09p2\x09m2\x092\x0Aw5\x09p\xCB\x88\x09m5\x095\x0A')"},
        {"without a selection nothing is copied", 3, "click 2 1; ctrl 2 1", "$copy; $cut",
         R"(cur 2/1 editing sel [] editor 2/1 'w2' focus editor
entries w1:1 w2:2 w3:3
tree -
status pos - | sel -
boxes -
modified 0
commands 57634 disabled, 57635 disabled
block none
text 'clip')"},
    };
    // Each case runs in its own harness, named in any failure through SCOPED_TRACE and the
    // streamed name.
    runCases(std::begin(cases), std::end(cases));
}

TEST(GridClipboard, CopyGivesTheBytesOfTheBlock)
{
    GridHarness h;
    // The second entry's word is raw GBK bytes and its lesson is 65535, the largest lesson the
    // text refusals accept.
    h.open({{"ab", "", "c", 3}, {"\xC6\xBB\xB9\xFB", "5Apl", "n.", 65535}});
    h.run(script("click 1 1; $copy"));
    const QByteArray one = QApplication::clipboard()->mimeData()->data(WordClipboard::mimeType());
    // Only row 1 is selected, so these are the bytes of a block holding just the first entry.
    EXPECT_EQ(one.toHex(' ').toStdString(), "01 00 00 00 61 62 00 00 63 00 03 00");
    // A GBK word travels byte for byte, and comes back unchanged.
    h.run(script("click 2 1; $copy; $paste"));
    EXPECT_EQ(h.entriesDump(true), "ab||c:3 \\xC6\\xBB\\xB9\\xFB|5Apl|n.:65535 \\xC6\\xBB\\xB9\\xFB|5Apl|n.:65535");
    // The text format is one line per entry, with word, transcription symbols, meaning and lesson
    // separated by tabs and the line ended by "\n".
    EXPECT_EQ(str(QApplication::clipboard()->text()), "苹果\tˈæpl\tn.\t65535\n");
}

TEST(GridClipboard, PastedEntriesKeepTheBlocksOrder)
{
    // Pasted entries go in right after the current row in block order. With rows 3, 2, 1 copied
    // and row 7 current, w1 to w3 become rows 8 to 10 and w8 to w10 move down. With no current
    // entry the paste appends. When the current row is last, nothing shifts and the selection [8
    // 3] stays as it was.
    const ScriptCase cases[] = {
        {"after the current entry, in block order", 10, "click 3 1; ctrl 2 1; ctrl 1 1; $copy; click 7 1", "$paste",
         R"(cur 7/1 editing sel [7] editor 7/1 'w7' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w1:1 w2:2 w3:3 w8:8 w9:9 w10:10
tree +'w1', +'w2', +'w3'
status pos - | sel -
boxes -
modified 1
block w1|p1|m1:1 w2|p2|m2:2 w3|p3|m3:3
text 'w1\x09p1\x09m1\x091\x0Aw2\x09p2\x09m2\x092\x0Aw3\x09p3\x09m3\x093\x0A')"},
        {"without a current entry at the end", 3, "click 3 1; ctrl 1 1; $copy; header", "$paste",
         R"(cur 0/0 idle sel [] editor hidden focus view
entries w1:1 w2:2 w3:3 w1:1 w3:3
tree +'w1', +'w3'
status pos - | sel -
boxes -
modified 1
block w1|p1|m1:1 w3|p3|m3:3
text 'w1\x09p1\x09m1\x091\x0Aw3\x09p3\x09m3\x093\x0A')"},
        {"the editor keeps its text and its entry", 3, "click 1 1; $copy; click 2 3; edit; type Q", "$paste",
         R"(cur 2/3 editing sel [2] editor 2/3 'm2Q' focus editor
entries w1:1 w2:2 w1:1 w3:3
tree +'w1'
status pos - | sel -
boxes -
modified 1
block w1|p1|m1:1
text 'w1\x09p1\x09m1\x091\x0A')"},
        // Rows below the current entry name the same entries as before, so that deleting
        // them right after the paste deletes what was selected.
        {"the selection follows its entries", 8, "click 1 1; ctrl 3 1; $copy; click 6 1; ctrl 2 1; ctrl 4 1",
         "$paste; cmd 32773",
         R"(cur 5/1 editing sel [5] editor 5/1 'w5' focus editor
entries w1:1 w3:3 w1:1 w3:3 w5:5 w7:7 w8:8
tree -'w2', -'w4', -'w6', +'w1', +'w3'
status pos row 5 col 1 | sel 1
boxes -
modified 1
block w1|p1|m1:1 w3|p3|m3:3
text 'w1\x09p1\x09m1\x091\x0Aw3\x09p3\x09m3\x093\x0A')"},
        {"nothing moves when the entries are appended", 8, "click 1 1; $copy; click 3 1; ctrl 8 1", "$paste",
         R"(cur 8/1 editing sel [8 3] editor 8/1 'w8' focus editor
entries w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 w8:8 w1:1
tree +'w1'
status pos - | sel -
boxes -
modified 1
block w1|p1|m1:1
text 'w1\x09p1\x09m1\x091\x0A')"},
    };
    // Each case is checked against both the harness dump and the clipboard dump.
    runCases(std::begin(cases), std::end(cases));
}

// Select All in a library of three, paste after entry 7 of another library of ten.
TEST(GridClipboard, ThreeEntriesPastedAfterSevenOfTenBecomeEightToTen)
{
    // The two harnesses share the one system clipboard, which is how the block travels from one
    // library to the other.
    GridHarness from;
    from.open({{"x1", "", "", 1}, {"x2", "", "", 2}, {"x3", "", "", 3}});
    from.run(script("cmd 32774; $copy"));
    GridHarness to;
    to.open(numbered(10));
    // mark comes just before the paste, so messagesDump() holds only the paste's messages.
    to.run(script("click 7 1; mark; $paste"));
    EXPECT_EQ(to.entriesDump(), "w1:1 w2:2 w3:3 w4:4 w5:5 w6:6 w7:7 x1:1 x2:2 x3:3 w8:8 w9:9 w10:10");
    EXPECT_EQ(to.messagesDump(), "tree +'x1', +'x2', +'x3'\nstatus pos - | sel -");
    // The editor stays on row 7 after the three rows are inserted below it.
    EXPECT_EQ(to.editorDump(), "7/1 'w7'");
}

TEST(GridClipboard, PasteIntoAnEmptyLibraryMakesEntriesOneToN)
{
    // A block alone is placed on the clipboard. An empty library has no current entry, so the
    // entries can only go in as rows 1 to 3.
    putEntries({{"x", "", "", 1}, {"y", "", "", 2}, {"z", "", "", 3}});
    GridHarness h;
    h.open({});
    // If Paste were disabled in an empty library, the script would do nothing, so this is asserted
    // first.
    ASSERT_TRUE(h.view->isCommandEnabled(ID_EDIT_PASTE));
    h.run(script("$paste"));
    EXPECT_EQ(h.dump(), R"(cur 0/0 idle sel [] editor hidden focus view
entries x:1 y:2 z:3
tree +'x', +'y', +'z'
status pos - | sel -
boxes -
modified 1)");
}

// A block may come from any program under the same name: it is read within its size and
// taken whole or not at all.
TEST(GridClipboard, MalformedBlocksAreRefusedWithAMessageAndChangeNothing)
{
    // Each case pairs a raw block with the middle part of the expected refusal message. The block
    // lengths are given explicitly so that embedded zero bytes are kept.
    const struct { const char *name; std::string block; const char *message; } cases[] = {
        {"too short for the count", std::string("\x01\x00", 2), "不完整，缺少单词的个数"},
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4), "给出的单词个数 -1 是负数"},
        {"huge count", std::string("\x00\x00\x00\x10" "a\0\0\0\x01\x00", 10),
         "给出的单词个数 268435456 超过了数据中能容纳的个数"},
        {"missing zero byte", std::string("\x02\x00\x00\x00" "a\0\0\0\x01\x00" "bcdefg", 16),
         "在第 2 个单词的单词处中断了"},
        {"truncated lesson", std::string("\x01\x00\x00\x00" "a\0b\0c\0\x01", 11), "在第 1 个单词的课号处中断了"},
        {"a $ in a text", std::string("\x01\x00\x00\x00" "a\0\0m$\0\x01\x00", 12),
         "中第 1 个单词的词义中有字符“$”，词库文件无法保存这个字符"},
        {"a lesson whose bytes break reading", std::string("\x01\x00\x00\x00" "a\0\0\0\x00$", 10),
         "中第 1 个单词的课号无法按原样保存到词库文件中"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Readable text sits beside each malformed block, so the test also shows that a refused
        // block does not fall back to the text.
        putOnClipboard(c.block, QStringLiteral("text that must not be pasted instead"));
        GridHarness h;
        h.open(numbered(3));
        h.run(script("click 2 1; mark; $paste"));
        // There must be exactly one message box, or the index below is invalid.
        ASSERT_EQ(h.boxes.texts.size(), 1);
        EXPECT_EQ(str(h.boxes.texts[0]), "不能粘贴：剪贴板上的单词数据" + std::string(c.message) + "。词库没有改变。");
        // The library, the tree and status messages and the modified flag all stay as they were
        // after the refusal.
        EXPECT_EQ(h.entriesDump(true), "w1|p1|m1:1 w2|p2|m2:2 w3|p3|m3:3");
        EXPECT_EQ(h.messagesDump(), "tree -\nstatus pos - | sel -");
        EXPECT_EQ(h.modifiedDump(), "0");
    }
}

// A zero byte would end its text early in the block and shift everything after it.
TEST(GridClipboard, AnEntryWithAZeroByteIsNotCopiedAndNotCut)
{
    GridHarness h;
    std::vector<Entry> entries = numbered(3);
    // The explicit length keeps the zero byte inside the transcription; a plain literal would end
    // at it.
    entries[1].phonetic = std::string("a\0b", 3);
    h.open(entries);
    // The clipboard is set to known text, so the check at the end can show that neither command
    // replaced it.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    h.run(script("click 1 1; ctrl 2 1; mark; $copy; $cut"));
    EXPECT_EQ(h.entriesDump(), "w1:1 w2:2 w3:3");
    // Cut removed nothing, and the selection keeps its click order.
    EXPECT_EQ(h.selectionDump(), "[2 1]");
    // Copy and cut each raise a box; only the first one's wording is checked.
    ASSERT_EQ(h.boxes.texts.size(), 2);
    EXPECT_EQ(str(h.boxes.texts[0]), "第 2 行单词的音标中有零字节（⟨00⟩），无法放到剪贴板上。剪贴板和词库都没有改变。");
    EXPECT_EQ(clipboardDump(), "block none\ntext 'clip'");
}

// Text from a text editor or a spreadsheet: a line per entry, tab-separated columns.
TEST(GridClipboard, TextIsPastedAsEntriesOrRefusedWhole)
{
    // Accepted texts give the entries, refused ones the message that names the line.
    const struct { const char *name; const char *text; const char *entries; const char *refusal; } cases[] = {
        {"four columns and a word alone", "apple\tˈæpl\t苹果\t3\nbanana\n",
         "w1|p1|m1:1 apple|5Apl|\\xC6\\xBB\\xB9\\xFB:3 banana||:0 w2|p2|m2:2", nullptr},
        {"codes, CRLF and blank lines at the end", "cat\t5kAt\tn.\t12\r\ndog\tdCg\r\n\r\n \t\n",
         "w1|p1|m1:1 cat|5kAt|n.:12 dog|dCg|:0 w2|p2|m2:2", nullptr},
        {"missing columns are empty", "a\t\t\t\nb\tb\nc\t\tm", "w1|p1|m1:1 a||:0 b|b|:0 c||m:0 w2|p2|m2:2", nullptr},
        {"an empty text pastes nothing", "", "w1|p1|m1:1 w2|p2|m2:2", nullptr},
        {"a line without a word", "one\t\t\t1\n\t\t\t\nthree", nullptr, "第 2 行没有单词"},
        {"five columns", "a\tb\tc\t1\tmore", nullptr, "第 1 行有 5 列，最多只能有 4 列（单词、音标、词义、课号）"},
        {"a lesson that is not a number", "a\t\t\t1x", nullptr, "第 1 行的课号“1x”不是 0 到 65535 之间的整数"},
        {"a lesson too large", "a\t\t\t65536", nullptr, "第 1 行的课号“65536”不是 0 到 65535 之间的整数"},
        {"a lesson whose bytes break reading", "a\t\t\t9216", nullptr, "第 1 行的课号 9216 无法按原样保存到词库文件中"},
        {"a $ in a word", "ok\nA$B", nullptr, "第 2 行的单词中有字符“$”，词库文件无法保存这个字符"},
        {"a $ through a shown byte", "a\t⟨24⟩", nullptr, "第 1 行的音标中有字符“$”，词库文件无法保存这个字符"},
        {"text GBK cannot hold", "a\t\tsmile 😀", nullptr, "第 1 行的词义中有 GBK 编码无法表示的字符 😀 (U+1F600)"},
        {"a symbol without a code", "a\tʘ", nullptr, "第 1 行的音标中的字符 ʘ (U+0298) 没有对应的音标代码"},
    };
    // Each case puts text alone on the clipboard, so only the text parser is involved. A null
    // refusal means the text is accepted. Missing columns are empty and a missing lesson is 0, as
    // in "banana" giving banana||:0. A trailing CRLF and trailing blank lines add no entries.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        putOnClipboard(std::nullopt, QString::fromUtf8(c.text));
        GridHarness h;
        h.open(numbered(2));
        // Row 1 is current, so accepted entries appear between w1 and w2.
        h.run(script("click 1 1; mark; $paste"));
        if (c.refusal) {
            // All boxes are joined with "|", so any extra box beyond the one refusal makes the
            // comparison fail.
            EXPECT_EQ(str(h.boxes.texts.join(QLatin1Char('|'))),
                      "不能粘贴：剪贴板上文字的" + std::string(c.refusal) + "。词库没有改变。");
            EXPECT_EQ(h.entriesDump(true), "w1|p1|m1:1 w2|p2|m2:2");
            EXPECT_EQ(h.modifiedDump(), "0");
        } else {
            // "-" means no message box was raised.
            EXPECT_EQ(h.boxesDump(), "-");
            EXPECT_EQ(h.entriesDump(true), c.entries);
        }
    }
}

// Entries leave one library as text only and arrive in another unchanged (transcriptions in
// the codes that their symbols give).
TEST(GridClipboard, TextAloneCarriesEntriesBetweenLibraries)
{
    const std::vector<Entry> entries = {
        {"welcome", "5welkEm", "\xBB\xB6\xD3\xAD", 1},   // 欢迎
        {"thin", "WIn", "", 12},
        {"measure", "5meVE", "a\tb", 65535},   // the tab in the meaning becomes a space
    };
    GridHarness from;
    from.open(entries);
    from.run(script("cmd 32774; $copy"));
    const QString text = QApplication::clipboard()->text();
    // Transcription codes leave as symbols, and the tab in the meaning has become a space so it
    // cannot split the columns.
    EXPECT_EQ(str(text), "welcome\tˈwelkəm\t欢迎\t1\nthin\tθɪn\t\t12\nmeasure\tˈmeʒə\ta b\t65535\n");
    // Copy also placed a block. The text is put back alone so that the paste below has to parse
    // the text.
    putOnClipboard(std::nullopt, text);

    GridHarness to;
    to.open({{"first", "", "", 1}});
    // The entries go in after "first" with their codes restored from the symbols, and the meaning
    // "a b" keeps its space.
    to.run(script("click 1 1; $paste"));
    EXPECT_EQ(to.entriesDump(true),
              "first||:1 welcome|5welkEm|\\xBB\\xB6\\xD3\\xAD:1 thin|WIn|:12 measure|5meVE|a b:65535");
}

// The block carries every byte; it wins over the text beside it.
TEST(GridClipboard, TheBlockCarriesEntriesExactlyAndWinsOverText)
{
    GridHarness from;
    from.open({{"even", "9i:vn", "\xE6", 7}});
    from.run(script("click 1 1; $copy"));
    GridHarness to;
    to.open({});
    to.run(script("$paste"));
    // The single meaning byte arrives unchanged through the block.
    EXPECT_EQ(to.entriesDump(true), "even|9i:vn|\\xE6:7");

    putEntries({{"block", "", "", 1}});
    // The bytes that putEntries made are read back so they can be offered together with a text.
    const QByteArray block = QApplication::clipboard()->mimeData()->data(WordClipboard::mimeType());
    putOnClipboard(std::string(block.constData(), size_t(block.size())), QStringLiteral("text\t\t\t2"));
    to.run(script("$paste"));
    // The text would have given an entry "text:2". Only "block:1" appears, so the block was chosen
    // over the text.
    EXPECT_EQ(to.entriesDump(), "even:7 block:1");
}
