// Undo and redo in the whole program, through the keys a user presses: on the grid, inside
// the cell editor, and what the Edit menu offers at each point.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include "app/commandactions.h"
#include "platform/commandids.h"
#include "platform/messages.h"
#include "support/appfixture.h"
#include "support/gridharness.h"
#include "support/treenodes.h"
#include "tree/leftview.h"

using namespace gridtest;

namespace {

class UndoKeysTest : public AppFixture
{
protected:
    void SetUp() override
    {
        path = makeLibrary(QStringLiteral("five.bwl"), {"one", "two", "three", "four", "five"});
        start({path});
        ASSERT_TRUE(started);
        frame()->show();
        QApplication::setActiveWindow(frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
        view = frame()->rightPane();
        treeBefore = treetest::wordNodes(*frame()->leftPane()->treeModel());
    }

    // Runs steps separated by ";": "click R C", "ctrl R C", "edit" (focus into the editor),
    // "view" (focus on the grid), "type TEXT", "keys K1 K2..." to the focused widget,
    // "replace WORD" (Find Word's replacement of the current entry).
    void run(const std::string &script)
    {
        std::stringstream all(script);
        std::string step;
        while (std::getline(all, step, ';')) {
            std::stringstream in(step);
            std::string verb;
            in >> verb;
            std::string rest;
            std::getline(in, rest);
            if (!rest.empty() && rest.front() == ' ')
                rest.erase(0, 1);
            if (verb == "click" || verb == "ctrl") {
                int row = 0, column = 0;
                std::stringstream(rest) >> row >> column;
                const QPoint at = view->gridGeometry().cellRect(row, column).center() - view->scrollPosition();
                QTest::mouseClick(view->viewport(), Qt::LeftButton,
                                  verb == "ctrl" ? Qt::ControlModifier : Qt::NoModifier, at);
            } else if (verb == "edit") {
                QLineEdit *editor = view->cellEditor();
                QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 2, editor->height() / 2));
            } else if (verb == "view") {
                view->setFocus(Qt::OtherFocusReason);
            } else if (verb == "type") {
                QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(rest));
            } else if (verb == "keys") {
                for (const QString &key : QString::fromStdString(rest).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const QKeyCombination combo = QKeySequence(key)[0];
                    QTest::keyClick(QApplication::focusWidget(), combo.key(), combo.keyboardModifiers());
                }
            } else if (verb == "replace") {
                CWordItem values;
                values.SetItem(rest, "r", "r", 1);
                SendMessage<WM_FINDWORD_REPLACE>(view, std::as_const(values));
            } else if (!verb.empty()) {
                ADD_FAILURE() << "unknown step " << verb;
            }
        }
    }

    std::string state() const
    {
        const std::string title = doc()->GetTitle();
        return "entries " + entriesDump(*doc()) + "\ncur " + std::to_string(view->currentRow()) + "/"
            + std::to_string(view->currentColumn()) + " sel " + selectionDump(*view) + " editor "
            + editorDump(*view) + " focus " + focusDump(*view) + "\ntree "
            + treetest::nodeChanges(treeBefore, treetest::wordNodes(*frame()->leftPane()->treeModel()))
            + " caption " + (title.size() && title.back() == '*' ? "*" : "clean");
    }

    // "text" for an enabled command, "(text)" for a disabled one.
    std::string menu(int id) const
    {
        const QAction *a = frame()->commands()->action(id);
        const std::string text = a->text().toStdString();
        return a->isEnabled() ? text : "(" + text + ")";
    }

    QString path;
    CLexicariumView *view = nullptr;
    std::vector<treetest::WordNode> treeBefore;
};

} // namespace

TEST_F(UndoKeysTest, KeyPathsTakeBackAndRedoWhatTheUserDid)
{
    const struct { const char *script; const char *expected; } cases[] = {
        // The deleted entries come back selected, the first current, the tree whole again.
        {"click 2 1; ctrl 4 1; view; keys Ctrl+Del Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2 4] editor 2/1 'two' focus view
tree - caption clean)"},
        // Redone, the deletion takes the current entry again, as a deletion from the tree does.
        {"click 2 1; ctrl 4 1; view; keys Ctrl+Del Alt+Backspace Ctrl+Y", R"(entries one:1 three:1 five:1
cur 0/0 sel [] editor hidden focus view
tree -'four', -'two' caption *)"},
        // Ctrl+A with typing in the cell stores it and adds an entry: one step.
        {"click 2 1; edit; keys End; type x; keys Ctrl+A Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2] editor 2/1 'two' focus view
tree - caption clean)"},
        {"click 3 1; replace kiwi; keys Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 3/1 sel [3] editor 3/1 'three' focus editor
tree - caption clean)"},
        {"click 3 1; replace kiwi; keys Ctrl+Z Ctrl+Shift+Z", R"(entries one:1 two:1 kiwi:1 four:1 five:1
cur 3/1 sel [3] editor 3/1 'kiwi' focus editor
tree -'three', +'kiwi' caption *)"},
        // Inside the editor Ctrl+Z takes back the typing, and nothing is stored.
        {"click 2 1; edit; keys End; type zz; keys Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2] editor 2/1 'two' focus editor
tree - caption clean)"},
        {"click 2 1; edit; keys End; type zz; keys Ctrl+Z Ctrl+Y", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2] editor 2/1 'twozz' focus editor
tree - caption clean)"},
        // Once the text is stored, Ctrl+Z in the editor takes back the stored edit.
        {"click 2 1; edit; keys End; type yy; keys Down Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2] editor 2/1 'two' focus editor
tree - caption clean)"},
        {"click 2 1; edit; keys End; type q; keys Escape", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/1 sel [2] editor 2/1 'two' focus editor
tree - caption clean)"},
        {"click 2 1; edit; keys End; type q; keys Escape Down", R"(entries one:1 two:1 three:1 four:1 five:1
cur 3/1 sel [2] editor 3/1 'three' focus editor
tree - caption clean)"},
        // The transcription keeps its typing history while codes turn into symbols.
        {"click 2 2; edit; type 5A; keys Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/2 sel [2] editor 2/2 '' focus editor
tree - caption clean)"},
        {"click 2 2; edit; type 5A; keys Ctrl+Z Ctrl+Y", R"(entries one:1 two:1 three:1 four:1 five:1
cur 2/2 sel [2] editor 2/2 'ˈæ' focus editor
tree - caption clean)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(doc()->openDocument(path.toStdString()));
        treeBefore = treetest::wordNodes(*frame()->leftPane()->treeModel());
        run(c.script);
        EXPECT_EQ(state(), c.expected) << c.script;
    }
}

TEST_F(UndoKeysTest, TheCaptionsMarkFollowsSaveUndoAndRedo)
{
    const auto caption = [this] { return frame()->windowTitle().section(QLatin1Char(' '), 0, 0).toStdString(); };
    run("click 2 1; edit; keys End; type s; keys Down");
    EXPECT_EQ(caption(), "five.bwl*");
    run("keys Ctrl+S");
    EXPECT_EQ(caption(), "five.bwl");
    run("keys Ctrl+Z");
    EXPECT_EQ(caption(), "five.bwl*");
    run("keys Ctrl+Y");
    EXPECT_EQ(caption(), "five.bwl");
    run("keys Ctrl+Z Ctrl+Z");   // nothing more to undo: the opened state had no mark
    EXPECT_EQ(caption(), "five.bwl*");
}

TEST_F(UndoKeysTest, TheEditMenuNamesTheStepAndOffersOnlyWhatThereIs)
{
    const struct { const char *script; const char *undo; const char *redo; } cases[] = {
        {"", "(撤销(&U)\tCtrl+Z)", "(重做(&R)\tCtrl+Y)"},
        {"click 2 1; ctrl 3 1; ctrl 5 1; view; keys Ctrl+Del", "撤销删除 3 个单词(&U)\tCtrl+Z", "(重做(&R)\tCtrl+Y)"},
        {"keys Ctrl+Z", "(撤销(&U)\tCtrl+Z)", "重做删除 3 个单词(&R)\tCtrl+Y"},
        {"click 1 3; edit; type m", "撤销键入(&U)\tCtrl+Z", "重做删除 3 个单词(&R)\tCtrl+Y"},
        {"keys Down", "撤销编辑(&U)\tCtrl+Z", "(重做(&R)\tCtrl+Y)"},
        {"click 4 1; replace fig", "撤销替换(&U)\tCtrl+Z", "(重做(&R)\tCtrl+Y)"},
        {"view; keys Ctrl+A", "撤销添加新单词(&U)\tCtrl+Z", "(重做(&R)\tCtrl+Y)"},
        {"keys Ctrl+C Ctrl+V", "撤销粘贴(&U)\tCtrl+Z", "(重做(&R)\tCtrl+Y)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        run(c.script);
        frame()->updateCommands();
        EXPECT_EQ(menu(ID_EDIT_UNDO), c.undo);
        EXPECT_EQ(menu(ID_EDIT_REDO), c.redo);
    }
}
