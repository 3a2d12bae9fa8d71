// The clipboard commands in the whole program: their enabling follows the selection and
// the clipboard, the editor's paste keys, and entries carried from one library to another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "app/commandactions.h"
#include "clipboard/wordclipboard.h"
#include "platform/commandids.h"
#include "support/appfixture.h"
#include "support/gridharness.h"

using namespace gridtest;

namespace {

class ClipboardInProgramTest : public AppFixture
{
protected:
    void startOn(const QString &library)
    {
        start({library});
        ASSERT_TRUE(started);
        frame()->show();
        QApplication::setActiveWindow(frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
        view = frame()->rightPane();
    }

    void click(int row, int column, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at = view->gridGeometry().cellRect(row, column).center() - view->scrollPosition();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, at);
    }

    QAction *action(int id) const { return frame()->commands()->action(id); }

    // "cut copy paste" for the enabled ones of the three.
    std::string enabledCommands() const
    {
        std::vector<std::string> on;
        for (const auto &[id, name] : {std::pair{ID_EDIT_CUT, "cut"}, {ID_EDIT_COPY, "copy"}, {ID_EDIT_PASTE, "paste"}})
            if (action(id)->isEnabled())
                on.push_back(name);
        return on.empty() ? "-" : join(on, " ");
    }

    CLexicariumView *view = nullptr;
};

} // namespace

TEST_F(ClipboardInProgramTest, EnablingFollowsTheSelectionAndTheClipboard)
{
    startOn(makeLibrary(QStringLiteral("a.bwl"), {"one", "two"}));
    QApplication::clipboard()->clear();
    EXPECT_EQ(enabledCommands(), "-");
    click(1, 1);
    EXPECT_EQ(enabledCommands(), "cut copy");

    // Other programs change the clipboard without the grid doing anything.
    QApplication::clipboard()->setText(QStringLiteral("words"));
    EXPECT_EQ(enabledCommands(), "cut copy paste");
    auto *image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    QApplication::clipboard()->setMimeData(image);
    EXPECT_EQ(enabledCommands(), "cut copy");
    auto *entries = new QMimeData;
    entries->setData(WordClipboard::mimeType(), QByteArray("\0\0\0\0", 4));
    QApplication::clipboard()->setMimeData(entries);
    EXPECT_EQ(enabledCommands(), "cut copy paste");

    click(1, 1, Qt::ControlModifier);
    EXPECT_EQ(enabledCommands(), "paste");
    QApplication::clipboard()->clear();
    EXPECT_EQ(enabledCommands(), "-");
}

// With entries on the clipboard the editor's paste keys paste entries, not text.
TEST_F(ClipboardInProgramTest, EditorPasteKeysPasteEntriesWhenTheClipboardHoldsThem)
{
    startOn(makeLibrary(QStringLiteral("a.bwl"), {"one", "two", "three"}));
    click(3, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    click(1, 1);
    ASSERT_EQ(QApplication::focusWidget(), view->cellEditor());
    QTest::keyClick(view->cellEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view->cellEditor(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(entriesDump(*doc()), "one:1 three:1 three:1 two:1 three:1");
    EXPECT_EQ(editorDump(*view), "1/1 'one'");
}

// Text from a spreadsheet after a click: rows become entries after the current one, as
// Paste makes them; the text of one cell, with or without its line break, goes into the cell.
TEST_F(ClipboardInProgramTest, EditorPasteKeysPasteRowsAsEntriesAndOneCellIntoTheCell)
{
    const struct
    {
        const char *clip;
        QKeyCombination key;
        const char *entries;
        const char *editor;
    } cases[] = {
        {"zebra\t\t斑马\t7\nyak\t\t牦牛\t", Qt::ControlModifier | Qt::Key_V, "one:1 zebra:7 yak:0 two:1 three:1",
         "1/1 'one'"},
        {"zebra\t\t斑马\t7\r\n", Qt::ShiftModifier | Qt::Key_Insert, "one:1 zebra:7 two:1 three:1", "1/1 'one'"},
        {"zebra\nyak\n", Qt::ControlModifier | Qt::Key_V, "one:1 zebra:0 yak:0 two:1 three:1", "1/1 'one'"},
        {"zebra\r\n", Qt::ControlModifier | Qt::Key_V, "one:1 two:1 three:1", "1/1 'onezebra'"},
        {"zebra", Qt::ShiftModifier | Qt::Key_Insert, "one:1 two:1 three:1", "1/1 'onezebra'"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clip);
        startOn(makeLibrary(QStringLiteral("rows%1.bwl").arg(++n), {"one", "two", "three"}));
        QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        click(1, 1);
        ASSERT_EQ(QApplication::focusWidget(), view->cellEditor());
        QTest::keyClick(view->cellEditor(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(entriesDump(*doc()), c.entries);
        EXPECT_EQ(editorDump(*view), c.editor);
    }
}

// One running program, two libraries: entries copied from the first are saved in the second.
TEST_F(ClipboardInProgramTest, EntriesMoveFromOneLibraryToAnother)
{
    const QString second = makeLibrary(QStringLiteral("b.bwl"), {"alpha", "omega"});
    startOn(makeLibrary(QStringLiteral("a.bwl"), {"one", "two", "three"}));
    click(3, 1);
    click(1, 1, Qt::ControlModifier);
    action(ID_EDIT_COPY)->trigger();

    ASSERT_TRUE(frame()->openLibrary(second));
    click(1, 1);
    action(ID_EDIT_PASTE)->trigger();
    EXPECT_EQ(entriesDump(*doc()), "alpha:1 one:1 three:1 omega:1");
    EXPECT_TRUE(doc()->IsModified());
    ASSERT_TRUE(doc()->saveDocument(doc()->GetPathName()));

    CWordLib saved;
    saved.SetPathName(second.toStdString());
    ASSERT_EQ(saved.Load(), 4);
    EXPECT_EQ(saved.entries()[1]->word(), "one");
    EXPECT_EQ(saved.entries()[2]->word(), "three");
}
