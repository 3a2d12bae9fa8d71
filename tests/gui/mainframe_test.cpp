/*
 * Drives the main window through the shared application fixture. Each test starts the program,
 * sometimes with command-line arguments or prepared library files, and checks what the window
 * shows or does. File dialogs, print dialogs, the shell opener and message boxes are replaced
 * through scoped seams. Each seam hands the test the path, URL or text the program offered and
 * returns the answer the test chose. PaneSpy takes private messages off a pane to check routing.
 * menuDump and toolBarDump flatten menus and toolbars into strings that are compared whole, so any
 * added, removed or reordered entry fails.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QTest>
#include <QUrl>
#include <functional>
#include <optional>

#include "app/commandactions.h"
#include "app/statuspanes.h"
#include "find/findtextinfo.h"
#include "grid/celledit.h"
#include "grid/lexicariumview.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/printdialogs.h"
#include "platform/shell.h"
#include "platform/textcodec.h"
#include "support/appfixture.h"
#include "support/messagetable.h"
#include "tree/leftview.h"

namespace {

// Records the private messages that reach a pane and keeps them from it.
class PaneSpy : public QObject
{
public:
    // With the filter installed, the spy sees each event sent to the pane before the pane's own
    // handler does. Qt removes a filter whose object is destroyed, so the spy can safely go out of
    // scope first.
    explicit PaneSpy(QObject *pane) { pane->installEventFilter(this); }
    // Holds the message number and payload address, in order of arrival. Comparing addresses
    // checks that the pane received the sender's own variable, not a copy.
    QList<std::pair<int, quintptr>> seen;

protected:
    // Returning true for a private message consumes it, so the pane never acts on payloads the
    // test made up. All other events pass through untouched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!PrivateMessage::isPrivate(event))
            return false;
        // The cast is valid only because isPrivate has just confirmed the event's kind.
        auto *m = static_cast<PrivateMessage *>(event);
        seen.append({m->message(), m->payloadAddress()});
        return true;
    }
};

// Joins each entry's text, including any tab and shortcut stored in it, with '|', and writes
// separators as '-'. For example, an entry, a separator and another entry give "A|-|B".
QString menuDump(QMenu *menu)
{
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items.join(QLatin1Char('|'));
}

// Writes separators as '-' and an action whose widget is a combo box as "combo". Every other
// action is written as its object name minus the first seven characters. Entries are joined with
// spaces.
QString toolBarDump(QToolBar *bar)
{
    QStringList items;
    for (QAction *a : bar->actions()) {
        if (a->isSeparator())
            items << QStringLiteral("-");
        else if (qobject_cast<QComboBox *>(bar->widgetForAction(a)))
            items << QStringLiteral("combo");
        else
            items << a->objectName().mid(7);
    }
    return items.join(QLatin1Char(' '));
}

// An empty subclass gives these tests their own suite name while they share start, frame, doc,
// boxes, dir and makeLibrary.
class MainFrameTest : public AppFixture
{
};

// Every message of the table, sent to the main window with a payload of its type: the
// pane its route names gets it with the sender's very variable, the other pane nothing.
// Messages for the frame itself or for no one through the frame reach neither pane.
TEST_F(MainFrameTest, RelaysEveryMessageAsItsRouteSays)
{
    start();
    // Stops here because the spies below need a frame.
    ASSERT_TRUE(started);
    // Spying on both panes lets each message be checked against the other pane as well.
    PaneSpy left(frame()->leftPane());
    PaneSpy right(frame()->rightPane());
    int relayed = 0;
    // The lambda is called with each table message as a template argument, so if constexpr can
    // choose the payload type at compile time.
    messagetest::forEachMessage([&]<int Message>() {
        SCOPED_TRACE(privateMessageName(Message));
        left.seen.clear();
        right.seen.clear();
        // Stays 0 for messages without a payload, which is the address the pane's record is
        // expected to hold for them.
        quintptr sent = 0;
        if constexpr (PrivateMessages::hasPayload<Message>) {
            // remove_const_t lets a const payload type become a writable, value-initialised local
            // variable. Its address is what the routed pane must report.
            std::remove_const_t<PayloadOf<Message>> payload{};
            sent = reinterpret_cast<quintptr>(&payload);
            SendMessage<Message>(frame(), payload);
        } else {
            SendMessage<Message>(frame());
        }
        const MessageRoute route = MessageTraits<Message>::route;
        using Seen = QList<std::pair<int, quintptr>>;
        const Seen once = {{Message, sent}};
        EXPECT_EQ(left.seen, (route == MessageRoute::LeftPane ? once : Seen()));
        EXPECT_EQ(right.seen, (route == MessageRoute::RightPane ? once : Seen()));
        // Counts the routed messages, so a table that routes nothing to either pane fails at the
        // end instead of passing vacuously.
        relayed += route == MessageRoute::LeftPane || route == MessageRoute::RightPane;
    });
    EXPECT_GT(relayed, 0);
}

TEST_F(MainFrameTest, StatusTextsShowTheValuesAsSent)
{
    start();
    StatusPanes *panes = frame()->statusPanes();
    // Before any message, the message pane holds the ready text.
    EXPECT_EQ(panes->text(StatusPanes::Message), QStringLiteral("就绪"));
    // w and l are the two numbers a case carries. For the position message, w shows as the column
    // and l as the row: 3 and 12 give row 12, column 3.
    struct Case { int message; int w; int l; StatusPanes::Pane pane; QString text; };
    const Case cases[] = {
        {WM_STATUS_POSITION, 0, 0, StatusPanes::Position, QStringLiteral("行 0,列 0")},
        {WM_STATUS_POSITION, 3, 12, StatusPanes::Position, QStringLiteral("行 12,列 3")},
        {WM_STATUS_SELECTED, 0, 5, StatusPanes::Selected, QStringLiteral("选中 5")},
        {WM_STATUS_TOTAL, 0, 1000000, StatusPanes::Total, QStringLiteral("总数 1000000")},
        {WM_STATUS_TOTAL, 0, -1, StatusPanes::Total, QStringLiteral("总数 -1")},
    };
    // The last two cases show that totals are printed without digit grouping and that negative
    // values keep their sign.
    for (const Case &c : cases) {
        const CellPosition at{c.w, c.l};
        if (c.message == WM_STATUS_POSITION)
            SendMessage<WM_STATUS_POSITION>(frame(), at);
        else
            messagetest::sendRow(frame(), c.message, c.l);
        EXPECT_EQ(panes->text(c.pane), c.text);
    }
}

TEST_F(MainFrameTest, CaptionFollowsTitleAndModifiedMark)
{
    start();
    // A document with no file is shown under the untitled name followed by the display name.
    EXPECT_EQ(frame()->windowTitle(), QStringLiteral("无标题 - vador"));
    // Setting the modified flag adds an asterisk after the name, before the separator.
    doc()->SetModifiedFlag(true);
    EXPECT_EQ(frame()->windowTitle(), QStringLiteral("无标题* - vador"));

    const QString path = dir.filePath(QStringLiteral("saved.bwl"));
    {
        // The seam answers the save dialog with path, so Save writes there without showing a
        // dialog. The previous behaviour returns at the closing brace.
        const FileDialogs::DialogSeam::Scope dialog(
            FileDialogs::seam(), [&](FileDialogs::Kind, const QString &) { return path; });
        frame()->commands()->action(ID_FILE_SAVE)->trigger();
    }
    // After saving, the title takes the file's name and loses the asterisk.
    EXPECT_EQ(frame()->windowTitle(), QStringLiteral("saved.bwl - vador"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

// The window manager appends the display name to every title that does not already end
// with it, so only a caption ending with it is shown exactly as it stands.
TEST_F(MainFrameTest, CaptionEndsWithTheDisplayName)
{
    // The expected captions spell out this display name, so the test stops if the environment
    // gives another.
    ASSERT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "vador");
    const QString path = makeLibrary(QStringLiteral("sample.bwl"), {"apple"});
    start();
    // Steps run in order, and each keeps the state the previous one left.
    struct Case { std::function<void()> step; QString caption; };
    const Case cases[] = {
        {[] {}, QStringLiteral("无标题 - vador")},
        {[&] { doc()->SetModifiedFlag(true); }, QStringLiteral("无标题* - vador")},
        {[&] { frame()->openLibrary(path); },
         QStringLiteral("sample.bwl - vador")},
        {[&] { doc()->SetModifiedFlag(true); }, QStringLiteral("sample.bwl* - vador")},
    };
    for (const Case &c : cases) {
        c.step();
        EXPECT_EQ(frame()->windowTitle(), c.caption);
        // Checks the rule in the test's own comment, independently of the exact caption.
        EXPECT_TRUE(frame()->windowTitle().endsWith(QGuiApplication::applicationDisplayName()))
            << frame()->windowTitle().toStdString();
    }
}

TEST_F(MainFrameTest, TextStillInTheEditorIsSavedAndAskedAbout)
{
    const QString path = makeLibrary(QStringLiteral("pending.bwl"), {"apple"});
    start({path});
    CLexicariumView *grid = frame()->rightPane();
    // Text is typed into the cell editor without ever leaving the cell, so it is not yet committed
    // to the entry.
    grid->SelectItem(1);
    grid->cellEditor()->setText(QStringLiteral("apricot"));
    // Leaving asks about the typed word although no cell was left yet.
    boxes.answerWith(QMessageBox::Cancel);
    // Uncommitted editor text counts as a change: exactly one question is asked, and a Cancel
    // answer makes saveModified return false.
    EXPECT_FALSE(frame()->saveModified());
    EXPECT_EQ(boxes.texts.size(), 1);

    // Saving commits the editor's text first. The file reread from disk holds the typed word in
    // its first entry, and the document is no longer modified.
    frame()->commands()->action(ID_FILE_SAVE)->trigger();
    CLexicariumDoc reread;
    ASSERT_TRUE(reread.openDocument(path.toStdString()));
    EXPECT_EQ(reread.library().entries().at(0)->GetWord(), "apricot");
    EXPECT_FALSE(doc()->IsModified());
}

TEST_F(MainFrameTest, MenusHoldEveryItemInOrder)
{
    start();
    const QList<QAction *> menus = frame()->menuBar()->actions();
    // Four top-level menus are expected. Each dump is compared whole, so order, separators and
    // shortcut text all matter.
    ASSERT_EQ(menus.size(), 4);
    // With no recent files yet, the File menu ends with one placeholder entry after its last
    // separator.
    EXPECT_EQ(menuDump(menus[0]->menu()),
              QStringLiteral("新建(&N)\tCtrl+N|打开(&O)...\tCtrl+O|保存(&S)\tCtrl+S|另存为(&A)...|-|"
                             "导入单词(&I)...|导出单词(&E)...|-|"
                             "打印(&P)...\tCtrl+P|打印预览(&V)|打印设置(&R)...|页面设置...|-|退出(&X)|-|最近文件"));
    EXPECT_EQ(menuDump(menus[1]->menu()),
              QStringLiteral("撤销(&U)\tCtrl+Z|重做(&R)\tCtrl+Y|-|剪切单词(&T)\tCtrl+X|复制单词(&C)\tCtrl+C|粘贴单词(&P)\tCtrl+V|"
                             "删除单词(&D)\tCtrl+Del|添加新单词(&A)\tCtrl+A|插入新单词(&I)\tCtrl+I|-|全选|-|"
                             "查找文字\tCtrl+F|查找单词|-|词库信息"));
    EXPECT_EQ(menuDump(menus[2]->menu()), QStringLiteral("工具栏(&T)|状态栏(&S)"));
    EXPECT_EQ(menuDump(menus[3]->menu()),
              QStringLiteral("使用说明(&U)...|主页(&H)|电子邮箱(&M)|-|关于 Lexicarium(&A)..."));
    EXPECT_EQ(menus[0]->text(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("帮助(&H)"));
}

TEST_F(MainFrameTest, ToolBarAndAccelerators)
{
    start();
    auto *bar = frame()->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    ASSERT_TRUE(bar);
    // The combo box sits after the last separator and is followed by one more action.
    EXPECT_EQ(toolBarDump(bar),
              QStringLiteral("57600 57601 57603 - 57643 57644 - 57635 57634 57637 32773 32771 32776 - 57607 57664 - combo 32788"));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("快捷工具条"));
    auto *combo = bar->findChild<QComboBox *>(QStringLiteral("quickFindCombo"));
    // The quick-find box has a fixed width of 200 pixels and is editable, so a search can be typed
    // into it.
    EXPECT_EQ(combo->width(), 200);
    EXPECT_TRUE(combo->isEditable());

    CommandActions *c = frame()->commands();
    EXPECT_EQ(c->action(ID_GOTO_WORD)->toolTip(), QStringLiteral("转到"));
    EXPECT_EQ(c->action(ID_GOTO_WORD)->statusTip(), QStringLiteral("转到该单词处"));
    // Some actions take alternate shortcuts besides the one written in the menu. shortcuts() lists
    // them all.
    EXPECT_TRUE(c->action(ID_EDIT_CUT)->shortcuts().contains(QKeySequence(QStringLiteral("Shift+Del"))));
    EXPECT_TRUE(c->action(ID_WORD_ADD)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+A"))));
    for (const char *keys : {"Ctrl+Z", "Alt+Backspace"})
        EXPECT_TRUE(c->action(ID_EDIT_UNDO)->shortcuts().contains(QKeySequence(QString::fromLatin1(keys)))) << keys;
    for (const char *keys : {"Ctrl+Y", "Ctrl+Shift+Z"})
        EXPECT_TRUE(c->action(ID_EDIT_REDO)->shortcuts().contains(QKeySequence(QString::fromLatin1(keys)))) << keys;
    EXPECT_EQ(c->action(ID_EDIT_REDO)->statusTip(), QStringLiteral("重做刚才撤销的更改"));
    // Undo and redo start disabled while Open is enabled.
    EXPECT_FALSE(c->action(ID_EDIT_UNDO)->isEnabled());
    EXPECT_FALSE(c->action(ID_EDIT_REDO)->isEnabled());
    EXPECT_TRUE(c->action(ID_FILE_OPEN)->isEnabled());
}

// However a bar is shown or hidden, the View menu's check mark says whether it is shown.
TEST_F(MainFrameTest, ViewMenuMarksFollowTheBars)
{
    start();
    auto *toolBar = frame()->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QStatusBar *statusBar = frame()->statusBar();
    QAction *toolBarMark = frame()->commands()->action(ID_VIEW_TOOLBAR);
    QAction *statusMark = frame()->commands()->action(ID_VIEW_STATUS_BAR);
    // What the main window's own context menu does with the toolbar's entry.
    const auto fromContextMenu = [&] {
        std::unique_ptr<QMenu> menu(frame()->createPopupMenu());
        for (QAction *a : menu->actions()) {
            if (a->text() == QStringLiteral("快捷工具条"))
                a->trigger();
        }
    };
    struct Case { const char *name; std::function<void()> step; bool toolBarShown, statusShown; };
    // Cases run in order, and each depends on the state the previous one left. Hiding and then
    // showing the window changes neither bar nor its mark.
    const Case cases[] = {
        {"at start", [] {}, true, true},
        {"toolbar hidden from the context menu", fromContextMenu, false, true},
        {"toolbar shown from the context menu", fromContextMenu, true, true},
        {"toolbar hidden through its toggle", [&] { toolBar->toggleViewAction()->trigger(); }, false, true},
        {"toolbar shown from the View menu", [&] { toolBarMark->trigger(); }, true, true},
        {"toolbar hidden from the View menu", [&] { toolBarMark->trigger(); }, false, true},
        {"toolbar shown by the program", [&] { toolBar->setVisible(true); }, true, true},
        {"status bar hidden by the program", [&] { statusBar->setVisible(false); }, true, false},
        {"status bar shown from the View menu", [&] { statusMark->trigger(); }, true, true},
        {"status bar hidden from the View menu", [&] { statusMark->trigger(); }, true, false},
        {"window hidden", [&] { frame()->hide(); }, true, false},
        {"toolbar hidden while the window is", [&] { toolBar->setVisible(false); }, false, false},
        {"window shown again", [&] { frame()->show(); }, false, false},
        {"both shown from the View menu", [&] { toolBarMark->trigger(); statusMark->trigger(); }, true, true},
    };
    for (const Case &c : cases) {
        c.step();
        // isVisibleTo the frame keeps its meaning while the window itself is hidden, where
        // isVisible would report false for both bars.
        EXPECT_EQ(toolBar->isVisibleTo(frame()), c.toolBarShown) << c.name;
        EXPECT_EQ(toolBarMark->isChecked(), c.toolBarShown) << c.name;
        EXPECT_EQ(statusBar->isVisibleTo(frame()), c.statusShown) << c.name;
        EXPECT_EQ(statusMark->isChecked(), c.statusShown) << c.name;
    }
}

TEST_F(MainFrameTest, RejectedLibraryAtStartEndsWithoutAWindow)
{
    const QString bad = dir.filePath(QStringLiteral("bad.bwl"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file of 300 filler bytes is refused by the loader. The only box shown is the type-mismatch
    // message.
    f.write(QByteArray(300, 'x'));
    f.close();
    start({bad});
    EXPECT_FALSE(started);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("文件类型不匹配！")});
    // After the refusal, no main frame is kept and no top-level widget is left visible.
    EXPECT_EQ(app->mainFrame(), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(MainFrameTest, OpensTheNamedLibraryPastUnknownSwitchesAndNoticesTheHandOverSwitch)
{
    const QString path = makeLibrary(QStringLiteral("two.bwl"), {"alpha", "beta"});
    struct Case { QStringList args; bool handOver; };
    // The hand-over is switched on by /dp in upper or lower case, also when more letters follow as
    // in /DPx, and in any position. /d alone does not switch it on. Unknown switches such as
    // --verbose or /x are skipped, and the path is still found wherever it stands.
    const Case cases[] = {
        {{path}, false},
        {{QStringLiteral("/dp"), path}, true},
        {{path, QStringLiteral("/DPx")}, true},
        {{QStringLiteral("--verbose"), QStringLiteral("/dp"), QStringLiteral("/x"), path}, true},
        {{QStringLiteral("/d"), path}, false},
        {{path, QStringLiteral("/d")}, false},
    };
    int printDialogs = 0;
    // The print seam counts print dialogs and declines each one. Its scope covers every case.
    PrintDialogs::PrintSeam::Scope print(PrintDialogs::printSeam(), [&](QPrinter &, PrintDialogs::PrintChoice &) {
        ++printDialogs;
        return false;
    });
    for (const Case &c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        printDialogs = 0;
        start(c.args);
        ASSERT_TRUE(started) << what;
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
        EXPECT_EQ(doc()->library().entries().size(), 2u);
        EXPECT_EQ(frame()->windowTitle(), QStringLiteral("two.bwl - vador"));
        QTest::qWait(10);   // the hand-over waits for the event loop
        EXPECT_EQ(boxes.texts.size(), c.handOver ? 1 : 0) << what;
        EXPECT_EQ(printDialogs, c.handOver ? 1 : 0) << what;
        // Clears the recorded boxes so the next case counts from zero.
        boxes.texts.clear();
    }
}

TEST_F(MainFrameTest, RecentFilesKeepTheLastFourAcrossRuns)
{
    start();
    QStringList opened;
    for (int i = 1; i <= 5; ++i) {
        opened << makeLibrary(QStringLiteral("lib%1.bwl").arg(i), {"w"});
        ASSERT_TRUE(frame()->openLibrary(opened.last()));
    }
    // Ending the instance and destroying the app stand for quitting, so the second start reads
    // back what the first run kept.
    app->ExitInstance();
    app.reset();

    start();
    // Most recent first, and only four are kept: of lib1 to lib5, lib1 drops out.
    const QStringList expected = {opened[4], opened[3], opened[2], opened[1]};
    EXPECT_EQ(app->recentFiles().files(), expected);
    QMenu *fileMenu = frame()->menuBar()->actions().first()->menu();
    // The kept files follow the last separator as entries numbered &1 to &4.
    EXPECT_TRUE(menuDump(fileMenu).endsWith(QStringLiteral("|-|&1 %1|&2 %2|&3 %3|&4 %4")
                                                .arg(expected[0], expected[1], expected[2], expected[3])))
        << menuDump(fileMenu).toStdString();
}

TEST_F(MainFrameTest, DroppedLibraryAsksToSaveFirst)
{
    start();
    const QString path = makeLibrary(QStringLiteral("dropped.bwl"), {"one", "two", "three"});
    doc()->SetModifiedFlag(true);
    auto drop = [&] {
        QMimeData data;
        // The text file comes first in the drop. It is passed over, and the library is the file
        // that gets opened.
        data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt"))),
                      QUrl::fromLocalFile(path)});
        frame()->openDropped(&data);
    };
    // Cancel on the save question leaves the current empty library in place.
    boxes.answerWith(QMessageBox::Cancel);
    drop();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("是否保存对")));
    EXPECT_TRUE(doc()->library().entries().empty());

    // Answering No discards the changes and opens the dropped library with its three words.
    boxes.answerWith(QMessageBox::No);
    drop();
    EXPECT_EQ(doc()->library().entries().size(), 3u);
    EXPECT_EQ(frame()->windowTitle(), QStringLiteral("dropped.bwl - vador"));
}

TEST_F(MainFrameTest, F6AndShiftF6MoveBetweenThePanes)
{
    start();
    frame()->show();
    // The window must be active before key clicks can move focus between its panes.
    QApplication::setActiveWindow(frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    frame()->rightPane()->setFocus();
    QTest::keyClick(frame()->rightPane(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), frame()->leftPane());
    QTest::keyClick(frame()->leftPane(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), frame()->rightPane());
    // While the tree is the active pane, the grid's commands are not offered.
    QTest::keyClick(frame()->rightPane(), Qt::Key_F6);
    EXPECT_FALSE(frame()->commands()->action(ID_WORD_ADD)->isEnabled());
    QTest::keyClick(frame()->leftPane(), Qt::Key_F6);
    EXPECT_TRUE(frame()->commands()->action(ID_WORD_ADD)->isEnabled());
}

TEST_F(MainFrameTest, HelpCommandsOpenOurAddresses)
{
    start();
    QList<QUrl> opened;
    {
        // The opener records each URL and reports success, so nothing is launched and no box
        // follows.
        const Shell::OpenerSeam::Scope opener(Shell::seam(), [&](const QUrl &url) {
            opened << url;
            return true;
        });
        frame()->commands()->action(ID_HELP_HOMEPAGE)->trigger();
        frame()->commands()->action(ID_HELP_EMAIL)->trigger();
    }
    ASSERT_EQ(opened.size(), 2);
    // The homepage opens a web address. Email opens a mailto URL whose path is the mail address.
    EXPECT_TRUE(opened[0].host().endsWith(QStringLiteral("example.org")));
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opened[1].path().endsWith(QStringLiteral("@example.org")));
}

// Sets an environment variable for its own lifetime.
class EnvironmentScope
{
public:
    // Remembers whether the variable was set, and its old value, before overwriting it. The
    // destructor can then restore the old value or unset the variable, which matters because
    // qgetenv gives an empty array both for unset and for empty.
    EnvironmentScope(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Points at the caller's string, which must outlive the scope. Here it is always a string
    // literal.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A library without a file is offered under its name in the documents folder, not as
// 无标题.bwl in whatever folder the program was started from.
TEST_F(MainFrameTest, SaveAsOfANewLibraryOffersItsNameInTheDocumentsFolder)
{
    // HOME and XDG_CONFIG_HOME point into a temporary directory, so the documents folder and the
    // settings the program looks up lie inside it.
    QTemporaryDir home;
    const EnvironmentScope homeScope("HOME", QFile::encodeName(home.path()));
    const EnvironmentScope configScope("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    start();
    struct Case { const char *name; std::optional<QString> libraryName; bool documentsFolder; QString offered; };
    // Names are trimmed, leading dots are dropped, and both slash kinds become underscores: "
    // ..a/b\c " gives a_b_c. An empty name gives the untitled name. With no Documents folder, the
    // file is offered directly in the home folder.
    const Case cases[] = {
        {"as created", std::nullopt, true, QStringLiteral("Documents/新建用户词库.bwl")},
        {"named", QStringLiteral("入门英语"), true, QStringLiteral("Documents/入门英语.bwl")},
        {"without a name", QString(), true, QStringLiteral("Documents/无标题.bwl")},
        {"name with separators", QStringLiteral(" ..a/b\\c "), true, QStringLiteral("Documents/a_b_c.bwl")},
        {"no documents folder", QStringLiteral("Words"), false, QStringLiteral("Words.bwl")},
    };
    for (const Case &c : cases) {
        // Documents is recreated each round because the last case removes it.
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
        if (!c.documentsFolder)
            QDir(home.filePath(QStringLiteral("Documents"))).removeRecursively();
        frame()->commands()->action(ID_FILE_NEW)->trigger();
        if (c.libraryName) {
            CWordLibFileHeader h = doc()->library().header();
            std::string name;
            // The header holds the name as GBK text, so the case's name is converted before it is
            // written through the editor.
            ASSERT_TRUE(TextCodec::toGbk(*c.libraryName, &name));
            CWordLibFileHeader::SetText(h.m_szName, name);
            doc()->editor().setHeader(h);
        }
        QString offered;
        {
            // Records the suggested path and returns no path.
            const FileDialogs::DialogSeam::Scope dialog(FileDialogs::seam(), [&](FileDialogs::Kind, const QString &s) {
                offered = s;
                return QString();
            });
            frame()->commands()->action(ID_FILE_SAVE_AS)->trigger();
        }
        EXPECT_EQ(offered, home.filePath(c.offered)) << c.name;
        // Clears the flag so the next New starts without a pending change.
        doc()->SetModifiedFlag(false);
    }
}

// Without a browser or a mail program the command says so, with the address to copy.
TEST_F(MainFrameTest, HelpAddressesThatCannotBeOpenedAreShown)
{
    start();
    // The opener fails for every URL.
    const Shell::OpenerSeam::Scope opener(Shell::seam(), [](const QUrl &) { return false; });
    frame()->commands()->action(ID_HELP_HOMEPAGE)->trigger();
    frame()->commands()->action(ID_HELP_EMAIL)->trigger();
    ASSERT_EQ(boxes.texts.size(), 2);
    // Each box ends with a blank line and then the plain address: the web address for the
    // homepage, and the bare mail address without mailto for email.
    EXPECT_TRUE(boxes.texts[0].endsWith(QStringLiteral("\n\nhttps://lexicarium.example.org/")))
        << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[1].endsWith(QStringLiteral("\n\nlexicarium@example.org"))) << boxes.texts[1].toStdString();
}

// The help opens in a window of the program over the text it carries, whatever programs
// the desktop has; asked for again, the one window comes to the front.
TEST_F(MainFrameTest, HelpUsageShowsTheShippedTextInOneWindow)
{
    start();
    QList<QUrl> opened;
    // The opener records and fails, yet usage help must not call it at all.
    const Shell::OpenerSeam::Scope opener(Shell::seam(), [&](const QUrl &url) {
        opened << url;
        return false;
    });
    frame()->commands()->action(ID_HELP_USAGE)->trigger();
    // A second request must bring the existing window forward, not create another: one browser is
    // expected.
    frame()->commands()->action(ID_HELP_USAGE)->trigger();
    const QList<QTextBrowser *> browsers = frame()->findChildren<QTextBrowser *>(QStringLiteral("helpBrowser"));
    ASSERT_EQ(browsers.size(), 1);
    QWidget *window = browsers[0]->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window, frame());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lexicarium 使用说明"));
    const QString text = browsers[0]->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Lexicarium 使用说明"))) << text.left(40).toStdString();
    // Two fixed fragments of the shipped help text must appear in the shown text.
    EXPECT_TRUE(text.contains(QStringLiteral("5welkEm")));
    EXPECT_TRUE(text.contains(QStringLiteral("bwl import"))) << text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.texts.isEmpty());

    window->close();
    // The window goes away on close through deferred deletion. Posted deletes are flushed so the
    // next check sees it gone, and the next trigger builds a fresh window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame()->findChildren<QTextBrowser *>().isEmpty());
    frame()->commands()->action(ID_HELP_USAGE)->trigger();
    EXPECT_EQ(frame()->findChildren<QTextBrowser *>().size(), 1);
}

} // namespace
