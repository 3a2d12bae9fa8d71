// Find Word, Find Text and the quick-find box, driven through their real buttons in the
// running application: what the grid, the tree and the status bar show afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "app/commandactions.h"
#include "app/statuspanes.h"
#include "find/findtextdlg.h"
#include "find/findworddlg.h"
#include "grid/celledit.h"
#include "grid/lexicariumview.h"
#include "platform/commandids.h"
#include "platform/textcodec.h"
#include "platform/validationtexts.h"
#include "support/appfixture.h"
#include "tree/leftview.h"
#include "tree/librarytreemodel.h"
#include "ui/hoverbutton.h"
#include "grid/celledit.h"
#include "grid/gridgeometry.h"
#include "grid/lexicariumview.h"

namespace {

struct Entry
{
    const char *word, *phonetic, *meaning;
    uint16_t lesson;
};

class FindTest : public AppFixture
{
protected:
    void open(const std::vector<Entry> &entries)
    {
        CWordLib lib;
        lib.Reset();
        for (const Entry &e : entries) {
            auto item = std::make_unique<CWordItem>();
            item->SetItem(TextCodec::programText(e.word), e.phonetic, TextCodec::programText(e.meaning), e.lesson);
            LibraryBuilder(lib).add(std::move(item));
        }
        const QString path = dir.filePath(QStringLiteral("find.bwl"));
        lib.SetPathName(path.toStdString());
        ASSERT_EQ(lib.Save(), int(entries.size()));
        start({path});
        ASSERT_TRUE(started);
        frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()));
        view()->setFocus();
    }
    CLexicariumView *view() const { return frame()->rightPane(); }
    void command(int id) { frame()->commands()->action(id)->trigger(); }
    template <class Dialog>
    Dialog *dialog() const { return frame()->findChild<Dialog *>(); }
    std::string words() const
    {
        std::string out;
        for (const auto &item : doc()->library().entries())
            out += (out.empty() ? "" : " ") + TextCodec::fromGbk(item->word()).toStdString() + ":" +
                   std::to_string(item->GetLesson());
        return out;
    }
    // "row.column" of the current cell, and the editor's selected text when it shows.
    std::string current() const
    {
        std::string out = std::to_string(view()->currentRow()) + "." + std::to_string(view()->currentColumn());
        if (!view()->cellEditor()->isHidden())
            out += " '" + view()->cellEditor()->selectedText().toStdString() + "'";
        return out;
    }
    // Every entry as "word/meaning".
    std::string fields() const
    {
        std::string out;
        for (const auto &item : doc()->library().entries())
            out += (out.empty() ? "" : " ") + TextCodec::fromGbk(item->word()).toStdString() + "/" +
                   TextCodec::fromGbk(item->meaning()).toStdString();
        return out;
    }
    void clickCell(int row, int column)
    {
        const QRect cell = view()->gridGeometry().cellRect(row, column);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center() - view()->scrollPosition());
    }
    // The current cell and what the message boxes said since the last call.
    std::string seen()
    {
        const std::string out = current() + (boxes.texts.isEmpty() ? "" : " " + boxes.texts.join('|').toStdString());
        boxes.texts.clear();
        return out;
    }
    // The letter group that holds the word's node, or "" when no node shows the word.
    QString groupOf(const QString &word) const
    {
        const LibraryTreeModel &model = *frame()->leftPane()->treeModel();
        const QModelIndex root = model.index(0, 0);
        for (int g = 0; g < model.rowCount(root); ++g) {
            const QModelIndex group = model.index(g, 0, root);
            for (int w = 0; w < model.rowCount(group); ++w)
                if (model.index(w, 0, group).data().toString() == word)
                    return group.data().toString().left(1);
        }
        return QString();
    }
};

TEST_F(FindTest, FindWordSelectsTheFirstMatchAndReplaceFollowsTheCurrentCell)
{
    open({{"pear", "pE6", "梨", 2}, {"apple", "9Apl", "苹果", 3}, {"Apple", "5Apl", "苹果", 4}});
    command(ID_FIND_WORD);
    auto *dlg = dialog<CFindWordDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->replaceButton()->isEnabled());
    const struct { const char *word; QString phonetic; const char *lesson; const char *expected; bool replace; } cases[] = {
        {"APPLE", {}, "0", "2.1", true},             // the word ignores case
        {"apple", {}, "4", "3.1", true},             // every filled-in field must hold
        {"", QStringLiteral("ˌæpl"), "0", "2.1", true},   // transcriptions compare as symbols: 9 shows ˌ
        {"appl", {}, "0", "0.0", false},             // whole fields only; a miss drops the cell
        {"", {}, "0", "1.1", true},                  // nothing filled in: the first entry
    };
    for (const auto &c : cases) {
        dlg->edit("findWord")->setText(QString::fromUtf8(c.word));
        dlg->edit("findPhonetic")->setText(c.phonetic);
        dlg->edit("findLesson")->setText(QString::fromUtf8(c.lesson));
        QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
        EXPECT_EQ(std::to_string(view()->currentRow()) + "." + std::to_string(view()->currentColumn()), c.expected)
            << c.word << " " << c.lesson;
        EXPECT_EQ(dlg->replaceButton()->isEnabled(), c.replace) << c.word;
    }
    // The command again brings the same dialog back with its values.
    command(ID_FIND_WORD);
    EXPECT_EQ(dialog<CFindWordDlg>(), dlg);
    EXPECT_EQ(dlg->edit("findLesson")->text(), QStringLiteral("0"));

    // Replace with only a word: the entry takes it, loses the rest, and moves in the tree.
    view()->SelectItem(1);
    dlg->edit("replaceWord")->setText(QStringLiteral("zebra"));
    QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
    EXPECT_EQ(words(), "zebra:0 apple:3 Apple:4");
    const CWordItem &replaced = *doc()->library().entries()[0];
    EXPECT_TRUE(replaced.phonetic().empty() && replaced.meaning().empty());
    EXPECT_TRUE(doc()->IsModified());
    EXPECT_EQ(groupOf(QStringLiteral("zebra")), QStringLiteral("Z"));
    EXPECT_EQ(groupOf(QStringLiteral("pear")), QString());
    EXPECT_EQ(view()->cellEditor()->text(), QStringLiteral("zebra"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

TEST_F(FindTest, FindWordRefusesBadFieldsBeforeDoingAnything)
{
    open({{"pear", "", "", 2}, {"apple", "", "", 3}});
    command(ID_FIND_WORD);
    auto *dlg = dialog<CFindWordDlg>();
    dlg->show();
    QApplication::setActiveWindow(dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    view()->SelectItem(2);
    const struct { const char *field; QString text; QString message; } cases[] = {
        {"findLesson", QStringLiteral("abc"), ValidationTexts::notAnInteger()},
        {"replaceLesson", QStringLiteral("10001"), ValidationTexts::outOfRange(0, 10000)},
        {"replaceMeaning", QStringLiteral("😀"), ValidationTexts::textNotGbk(QStringLiteral("词义"))},
        {"findPhonetic", QStringLiteral("ʘ"), QStringLiteral("音标中的字符“ʘ (U+0298)”没有对应的音标代码。")},
    };
    for (const auto &c : cases) {
        boxes.texts.clear();
        dlg->edit(c.field)->setText(c.text);
        dlg->edit("replaceWord")->setText(QStringLiteral("kiwi"));
        QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
        QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
        EXPECT_EQ(boxes.texts, QStringList({c.message, c.message})) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), dlg->edit(c.field)) << c.field;
        EXPECT_EQ(words(), "pear:2 apple:3");   // neither action ran
        EXPECT_EQ(view()->currentRow(), 2);
        dlg->edit(c.field)->setText(c.field == std::string("findLesson") || c.field == std::string("replaceLesson")
                                         ? QStringLiteral("0")
                                         : QString());
    }
    // A "$" cannot be stored: the replacement is refused and the entry stays.
    boxes.texts.clear();
    dlg->edit("replaceWord")->setText(QStringLiteral("a$b"));
    QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(words(), "pear:2 apple:3");
}

TEST_F(FindTest, FindTextStepsThroughEveryOccurrenceAndWrapsOnce)
{
    open({{"cat", "k{t", "a cat", 1}, {"dog", "dCg", "no cat here", 1}, {"bird", "bE:d", "鸟", 1}});
    command(ID_FIND_TEXT);
    auto *dlg = dialog<CFindTextDlg>();
    ASSERT_NE(dlg, nullptr);
    dlg->findEdit()->setText(QStringLiteral("cat"));
    const auto find = [&] {
        boxes.texts.clear();
        QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
        return current() + (boxes.texts.isEmpty() ? "" : " " + boxes.texts.join('|').toStdString());
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(find());
    EXPECT_EQ(seen, (std::vector<std::string>{"1.1 'cat'", "1.3 'cat'", "2.3 'cat'", "1.1 'cat' 已搜索到词库末尾处！"}));
    EXPECT_EQ(dlg->findButton()->text(), QStringLiteral("查找下一个"));

    // A miss passes the end twice, says so, drops the cell and keeps the dialog's position.
    const int item = dlg->m_nItem, field = dlg->m_nField, offset = dlg->m_nOffset;
    dlg->findEdit()->setText(QStringLiteral("zebra"));
    EXPECT_EQ(find(), "0.0 已搜索到词库末尾处！|已搜索到词库末尾处！|找不到文字“zebra”！");
    EXPECT_EQ(std::vector<int>({dlg->m_nItem, dlg->m_nField, dlg->m_nOffset}), std::vector<int>({item, field, offset}));

    // Transcriptions are searched as the symbols they show; Chinese text by characters.
    dlg->findEdit()->setText(QStringLiteral("ɔg"));
    EXPECT_EQ(find(), "2.2 'ɔg'");
    dlg->findEdit()->setText(QStringLiteral("鸟"));
    EXPECT_EQ(find(), "3.3 '鸟' 已搜索到词库结尾！");
}

// After a replacement the next search starts right after the text put in, so a longer text
// that holds the one searched for is not found again.
TEST_F(FindTest, FindTextReplaceStoresTheFieldAndMovesPastTheNewText)
{
    open({{"x", "", "cat dog", 1}, {"y", "", "cat", 1}});
    command(ID_FIND_TEXT);
    auto *dlg = dialog<CFindTextDlg>();
    dlg->findEdit()->setText(QStringLiteral("cat"));
    dlg->replaceEdit()->setText(QStringLiteral("catcat"));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(current(), "1.3 'cat'");
    QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
    EXPECT_EQ(TextCodec::fromGbk(doc()->library().entries()[0]->meaning()), QStringLiteral("catcat dog"));
    EXPECT_TRUE(doc()->IsModified());
    EXPECT_EQ(current(), "2.3 'cat'");   // the Find that follows the replacement
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("已搜索到词库结尾！")});   // it ends the library

    boxes.texts.clear();
    // A replacement the file cannot hold is refused; the field and the editor keep the old text.
    dlg->replaceEdit()->setText(QStringLiteral("c$t"));
    QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(TextCodec::fromGbk(doc()->library().entries()[1]->meaning()), QStringLiteral("cat"));
    EXPECT_EQ(view()->cellEditor()->text(), QStringLiteral("cat"));
}

// Entries deleted since the last match leave the stored start past the end: the search
// starts again at the top instead of finding nothing ever after.
TEST_F(FindTest, FindTextStartsAgainWhenItsPositionIsGone)
{
    open({{"cat", "", "", 1}, {"dog", "", "cat", 1}, {"eel", "", "", 1}});
    command(ID_FIND_TEXT);
    auto *dlg = dialog<CFindTextDlg>();
    dlg->findEdit()->setText(QStringLiteral("cat"));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    ASSERT_EQ(dlg->m_nItem, 2);
    doc()->editor().removeEntries({1, 2});
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(current(), "1.1 'cat'");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

TEST_F(FindTest, QuickFindGoesToWholeWordsAndRemembersThem)
{
    open({{"pear", "", "", 1}, {"apple", "", "", 1}, {"app", "", "", 1}});
    auto *combo = frame()->findChild<QComboBox *>(QStringLiteral("quickFindCombo"));
    ASSERT_NE(combo, nullptr);
    const auto goTo = [&](const QString &text) {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return std::to_string(view()->currentRow()) + " [" + items.join(' ').toStdString() + "]";
    };
    EXPECT_EQ(goTo(QStringLiteral("APPLE")), "2 [APPLE]");
    EXPECT_EQ(goTo(QStringLiteral("app")), "3 [APPLE]");   // an entry already begins with it
    EXPECT_EQ(goTo(QStringLiteral("PEAR")), "1 [APPLE PEAR]");
    EXPECT_EQ(goTo(QStringLiteral("pea")), "0 [APPLE PEAR]");   // no prefixes; nothing added
    EXPECT_EQ(frame()->statusPanes()->text(StatusPanes::Position), QStringLiteral("行 0,列 0"));
    EXPECT_EQ(frame()->statusPanes()->text(StatusPanes::Selected), QStringLiteral("选中 0"));
    EXPECT_TRUE(boxes.texts.isEmpty());

    // A word picked from the list is gone to at once; the text stays for the next library.
    emit combo->activated(0);
    EXPECT_EQ(view()->currentRow(), 2);
    const QString other = makeLibrary(QStringLiteral("other.bwl"), {"kiwi", "apple"});
    ASSERT_TRUE(frame()->openLibrary(other));
    command(ID_GOTO_WORD);
    EXPECT_EQ(view()->currentRow(), 2);
}

// Replace replaces only the occurrence found last, while the editor still selects it as it
// was found; otherwise its first press finds the next occurrence from the current cell (or
// the first entry) and the second replaces that. Nothing changed leaves the library unmodified.
TEST_F(FindTest, ReplaceActsOnlyOnTheOccurrenceFoundLast)
{
    const std::vector<Entry> entries = {{"cat", "", "n. 猫", 1}, {"dog", "", "n. 狗", 1}, {"eel", "", "cat food", 1}};
    open(entries);
    const struct {
        const char *name;
        const char *replacement;
        std::function<void()> before;
        const char *afterFirst, *afterSecond;
    } cases[] = {
        {"after Find", "Q", [] {},
         "3.3 'cat' Q/n. 猫 dog/n. 狗 eel/cat food modified",
         "0.0 Q/n. 猫 dog/n. 狗 eel/Q food modified"},
        {"after a click elsewhere", "Q", [this] { clickCell(2, 3); },
         "3.3 'cat' cat/n. 猫 dog/n. 狗 eel/cat food",
         "1.1 'cat' cat/n. 猫 dog/n. 狗 eel/Q food modified"},
        // The typing is the user's own change, stored as Find stores it; "cat" stays.
        {"after editing the found text", "Q", [this] { QTest::keyClicks(view()->cellEditor(), QStringLiteral("x")); },
         "3.3 'cat' x/n. 猫 dog/n. 狗 eel/cat food modified", nullptr},
        {"with no current cell", "Q", [this] { view()->dropCurrentCell(); },
         "1.1 'cat' cat/n. 猫 dog/n. 狗 eel/cat food",
         "3.3 'cat' Q/n. 猫 dog/n. 狗 eel/cat food modified"},
        {"by the same text", "cat", [] {}, "3.3 'cat' cat/n. 猫 dog/n. 狗 eel/cat food", nullptr},
    };
    for (const auto &c : cases) {
        for (size_t i = 0; i < entries.size(); ++i) {
            CWordItem old;
            old.SetItem(TextCodec::programText(entries[i].word), "", TextCodec::programText(entries[i].meaning), 1);
            doc()->editor().setEntry(int(i), old);
        }
        delete dialog<CFindTextDlg>();
        command(ID_FIND_TEXT);
        auto *dlg = dialog<CFindTextDlg>();
        dlg->findEdit()->setText(QStringLiteral("cat"));
        dlg->replaceEdit()->setText(QString::fromUtf8(c.replacement));
        QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
        ASSERT_EQ(current(), "1.1 'cat'") << c.name;
        c.before();
        doc()->SetModifiedFlag(false);
        const auto press = [&] {
            QTest::mouseClick(dlg->replaceButton(), Qt::LeftButton);
            return current() + " " + fields() + (doc()->IsModified() ? " modified" : "");
        };
        EXPECT_EQ(press(), c.afterFirst) << c.name;
        if (c.afterSecond)
            EXPECT_EQ(press(), c.afterSecond) << c.name;
    }
}

TEST_F(FindTest, ReplaceAllReportsHowManyAndRefreshesTheGrid)
{
    open({{"cat", "k{t", "a cat", 1}, {"dog", "dCg", "Cat food", 1}});
    command(ID_FIND_TEXT);
    auto *dlg = dialog<CFindTextDlg>();
    view()->SelectItem(1);
    dlg->findEdit()->setText(QStringLiteral("cat"));
    dlg->replaceEdit()->setText(QStringLiteral("bird"));
    dlg->matchCaseBox()->setChecked(false);
    QTest::mouseClick(dlg->replaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("已替换 3 处。")});
    EXPECT_EQ(fields(), "bird/a bird dog/bird food");
    EXPECT_TRUE(doc()->IsModified());
    EXPECT_EQ(view()->cellEditor()->text(), QStringLiteral("bird"));   // the current cell shows the new word
    EXPECT_EQ(groupOf(QStringLiteral("bird")), QStringLiteral("B"));
    EXPECT_EQ(groupOf(QStringLiteral("cat")), QString());

    // The whole replacement is one step of the history.
    frame()->updateCommands();
    EXPECT_EQ(frame()->commands()->action(ID_EDIT_UNDO)->text(), QStringLiteral("撤销全部替换(&U)\tCtrl+Z"));
    command(ID_EDIT_UNDO);
    EXPECT_EQ(fields(), "cat/a cat dog/Cat food");
    EXPECT_FALSE(doc()->IsModified());
    command(ID_EDIT_REDO);
    EXPECT_EQ(fields(), "bird/a bird dog/bird food");

    boxes.texts.clear();
    doc()->SetModifiedFlag(false);
    QTest::mouseClick(dlg->replaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("已替换 0 处。")});
    EXPECT_FALSE(doc()->IsModified());
}

// F3 and Shift+F3 repeat the last search from the grid with the dialog closed: on from the
// occurrence the editor still selects, else from the current cell; with the same notices.
TEST_F(FindTest, F3RepeatsTheLastSearchFromTheGrid)
{
    open({{"cat", "", "", 1}, {"dog", "", "a cat", 1}, {"eel", "", "", 1}});
    QTest::keyClick(view(), Qt::Key_F3);
    auto *dlg = dialog<CFindTextDlg>();
    ASSERT_NE(dlg, nullptr);   // no search yet: F3 opens Find Text
    dlg->findEdit()->setText(QStringLiteral("cat"));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(seen(), "1.1 'cat'");
    delete dlg;
    const auto key = [&](Qt::KeyboardModifiers modifiers) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : view();
        QTest::keyClick(target, Qt::Key_F3, modifiers);
        return seen();
    };
    frame()->activateWindow();
    view()->setFocus();
    EXPECT_EQ(key({}), "2.3 'cat'");
    EXPECT_EQ(key({}), "1.1 'cat' 已搜索到词库末尾处！");
    EXPECT_EQ(key(Qt::ShiftModifier), "2.3 'cat'");
    // As upward Find: the first entry's occurrence says the next search starts at the end.
    EXPECT_EQ(key(Qt::ShiftModifier), "1.1 'cat' 已搜索到词库开头！");
    EXPECT_EQ(key(Qt::ShiftModifier), "2.3 'cat'");
    clickCell(2, 1);   // upward from the current cell: its word, then the entries before it
    EXPECT_EQ(key(Qt::ShiftModifier), "1.1 'cat' 已搜索到词库开头！");
    clickCell(3, 1);
    EXPECT_EQ(key({}), "1.1 'cat' 已搜索到词库末尾处！");   // from the current cell on
    EXPECT_EQ(dialog<CFindTextDlg>(), nullptr);
}

// An occurrence found under a find dialog moves the dialog above or below its row.
TEST_F(FindTest, FindDialogMovesOffTheFoundRow)
{
    std::vector<Entry> entries(40, Entry{"x", "", "", 1});
    entries.back() = Entry{"cat", "", "", 1};
    open(entries);
    command(ID_FIND_TEXT);
    auto *dlg = dialog<CFindTextDlg>();
    dlg->findEdit()->setText(QStringLiteral("cat"));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    ASSERT_EQ(current(), "40.1 'cat'");
    const auto rowOnScreen = [&] {
        CCellEdit *edit = view()->cellEditor();
        return QRect(view()->viewport()->mapToGlobal(QPoint(0, 0)).x(), edit->mapToGlobal(QPoint(0, 0)).y(),
                     view()->viewport()->width(), edit->height());
    };
    const QRect row = rowOnScreen();
    dlg->move(dlg->x(), row.top() - dlg->frameGeometry().height() / 2);
    ASSERT_TRUE(dlg->frameGeometry().intersects(row));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(current(), "40.1 'cat'");
    EXPECT_FALSE(dlg->frameGeometry().intersects(rowOnScreen()))
        << dlg->frameGeometry().y() << "+" << dlg->frameGeometry().height() << " row " << row.y();
}

TEST_F(FindTest, FindWordFindsTheNextMatchAndWrapsOnce)
{
    open({{"apple", "", "", 1}, {"pear", "", "", 1}, {"Apple", "", "", 2}});
    command(ID_FIND_WORD);
    auto *dlg = dialog<CFindWordDlg>();
    dlg->edit("findWord")->setText(QStringLiteral("apple"));
    std::vector<std::string> found;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
        found.push_back(seen());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"1.1 ''", "3.1 ''", "1.1 '' 已搜索到词库末尾处！"}));
    EXPECT_EQ(dlg->findButton()->text(), QStringLiteral("查找下一个"));
}

} // namespace
