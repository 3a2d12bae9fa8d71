// The grid inside the whole program: the program's accelerators act while the focus is in
// the cell editor, and the library tree drives the grid through the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTest>

#include "support/appfixture.h"
#include "support/gridharness.h"
#include "support/treenodes.h"
#include "tree/leftview.h"

using namespace gridtest;

namespace {

class GridInProgramTest : public AppFixture
{
protected:
    // Starts the program on a library of five words, shown as the active window.
    void startOnFiveWords()
    {
        const QString path = makeLibrary(QStringLiteral("five.bwl"), {"one", "two", "three", "four", "five"});
        start({path});
        ASSERT_TRUE(started);
        frame()->show();
        QApplication::setActiveWindow(frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
        view = frame()->rightPane();
        ASSERT_NE(view, nullptr);
        markTree();
    }

    void click(int row, int column, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at = view->gridGeometry().cellRect(row, column).center() - view->scrollPosition();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, at);
    }

    void focusEditor()
    {
        QLineEdit *editor = view->cellEditor();
        ASSERT_FALSE(editor->isHidden());
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 2, editor->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), editor);
    }

    // Keys as "Ctrl+A", several separated by spaces; each goes to the focused widget.
    void press(const std::string &keys)
    {
        for (const QString &key : QString::fromStdString(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QKeyCombination combo = QKeySequence(key)[0];
            ASSERT_NE(combo.key(), Qt::Key_unknown) << key.toStdString();
            QTest::keyClick(QApplication::focusWidget(), combo.key(), combo.keyboardModifiers());
        }
    }

    std::string state() const
    {
        return "entries " + entriesDump(*doc()) + "\ncur " + std::to_string(view->currentRow()) + "/"
            + std::to_string(view->currentColumn()) + " sel " + selectionDump(*view) + " editor "
            + editorDump(*view) + " marked '" + str(view->cellEditor()->selectedText()) + "' focus "
            + focusDump(*view) + "\nclipboard '" + escaped(str(QApplication::clipboard()->text())) + "' tree "
            + treetest::nodeChanges(treeBefore, treetest::wordNodes(*frame()->leftPane()->treeModel()));
    }

    // The tree's word nodes now, to say which went and came since.
    void markTree() { treeBefore = treetest::wordNodes(*frame()->leftPane()->treeModel()); }

    CLexicariumView *view = nullptr;
    std::vector<treetest::WordNode> treeBefore;
};

} // namespace

// Entries 2 and 4 are selected, the editor is on word 4 with its text marked and the focus
// in it, the clipboard holds "clip". Then the keys of each case.
TEST_F(GridInProgramTest, ProgramAcceleratorsWinOverTheEditorsOwnKeys)
{
    const struct { const char *keys; const char *expected; } cases[] = {
        {"Ctrl+A", R"(entries one:1 two:1 three:1 four:1 five:1 :1
cur 6/1 sel [6] editor 6/1 '' marked '' focus editor
clipboard 'clip' tree +'')"},
        {"Ctrl+I", R"(entries one:1 two:1 three:1 four:1 :1 five:1
cur 5/1 sel [5] editor 5/1 '' marked '' focus editor
clipboard 'clip' tree +'')"},
        {"Ctrl+Del", R"(entries one:1 three:1 five:1
cur 2/1 sel [2] editor 2/1 'three' marked '' focus editor
clipboard 'clip' tree -'four', -'two')"},
        {"Ctrl+C", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'four' marked 'four' focus editor
clipboard 'two\x09\x09\x091\x0Afour\x09\x09\x091\x0A' tree -)"},
        {"Ctrl+Ins", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'four' marked 'four' focus editor
clipboard 'two\x09\x09\x091\x0Afour\x09\x09\x091\x0A' tree -)"},
        {"Ctrl+X", R"(entries one:1 three:1 five:1
cur 2/1 sel [2] editor 2/1 'three' marked '' focus editor
clipboard 'two\x09\x09\x091\x0Afour\x09\x09\x091\x0A' tree -'four', -'two')"},
        {"Shift+Del", R"(entries one:1 three:1 five:1
cur 2/1 sel [2] editor 2/1 'three' marked '' focus editor
clipboard 'two\x09\x09\x091\x0Afour\x09\x09\x091\x0A' tree -'four', -'two')"},
        // With only text on the clipboard the paste keys paste into the cell, as in any
        // text field; nothing is stored until the cell is left.
        {"Ctrl+V", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'clip' marked '' focus editor
clipboard 'clip' tree -)"},
        {"Shift+Ins", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'clip' marked '' focus editor
clipboard 'clip' tree -)"},
        {"Ctrl+F", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'four' marked 'four' focus editor
clipboard 'clip' tree -)"},
        // Undo in the cell takes back the typing there.
        {"End X Y Ctrl+Z", R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4 2] editor 4/1 'four' marked '' focus editor
clipboard 'clip' tree -)"},
    };
    startOnFiveWords();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        doc()->openDocument(doc()->GetPathName());
        markTree();
        click(2, 1);
        click(4, 1, Qt::ControlModifier);
        focusEditor();
        press("Home Shift+End");
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        press(c.keys);
        EXPECT_EQ(state(), c.expected) << c.keys;
    }
}

// The tree's requests arrive at the main window, which passes them on to the grid.
TEST_F(GridInProgramTest, TreeRequestsSelectDeleteEditAndAddEntries)
{
    const struct { int message; int row; const char *expected; } cases[] = {
        {WM_VIEW_SELECT_WORD, 3, R"(entries one:1 two:1 three:1 four:1 five:1
cur 3/1 sel [3] editor 3/1 'three' marked '' focus ?
clipboard '' tree -)"},
        {WM_VIEW_DELETE_WORD, 2, R"(entries one:1 three:1 four:1 five:1
cur 1/1 sel [1] editor 1/1 'one' marked '' focus ?
clipboard '' tree -'two')"},
        {WM_VIEW_EDIT_WORD, 4, R"(entries one:1 two:1 three:1 four:1 five:1
cur 4/1 sel [4] editor 4/1 'four' marked '' focus editor
clipboard '' tree -)"},
        {WM_VIEW_ADD_WORD, 0, R"(entries one:1 two:1 three:1 four:1 five:1 :1
cur 6/1 sel [6] editor 6/1 '' marked '' focus view
clipboard '' tree +'')"},
    };
    startOnFiveWords();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        doc()->openDocument(doc()->GetPathName());
        markTree();
        QApplication::clipboard()->clear();
        click(5, 3);
        // The request comes from the tree, which has the focus then.
        frame()->leftPane()->setFocus(Qt::MouseFocusReason);
        int row = c.row;
        messagetest::sendRow(frame(), c.message, row);
        // Only editing and adding say where the focus goes.
        std::string got = state();
        if (std::string(c.expected).find("focus ?") != std::string::npos)
            got.replace(got.find(" focus ") + 7, got.find('\n', got.find(" focus ")) - got.find(" focus ") - 7, "?");
        EXPECT_EQ(got, c.expected) << std::hex << c.message;
    }
}

// The editor has no menu of its own: a right click on it opens the grid's, which is the
// Edit menu of the main window, item for item.
TEST_F(GridInProgramTest, TheEditorsContextMenuIsTheEditMenu)
{
    startOnFiveWords();
    click(2, 1);
    QLineEdit *editor = view->cellEditor();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QMenu *editMenu = nullptr;
    for (QAction *a : frame()->menuBar()->actions())
        if (a->text() == QStringLiteral("编辑(&E)"))
            editMenu = a->menu();
    ASSERT_NE(editMenu, nullptr);

    QString shown = QStringLiteral("no menu");
    QList<QAction *> items;
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shown = popup->objectName();
            items = popup->actions();
            popup->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &event);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringLiteral("wordListContextMenu"));
    EXPECT_EQ(items, editMenu->actions());
}

// Shift+Tab while the grid itself has the focus moves the editor on, as Tab does; the
// focus stays in the grid.
TEST_F(GridInProgramTest, ShiftTabInTheGridKeepsTheFocusThere)
{
    startOnFiveWords();
    click(2, 2);
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(editorDump(*view), "2/3 ''");
}
