// Menus of the main window and the recent-file entries of the File menu.
#include "app/mainframe.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/commandactions.h"
#include "app/recentfilelist.h"
#include "app/visibilitymark.h"
#include "grid/lexicariumview.h"
#include "platform/commandids.h"

namespace {

// Describes one menu of the menu bar: its translatable title and its command ids in order.
struct MenuLayout
{
    const char *title;
    std::initializer_list<int> items;   // 0 is a separator
};

// The order counts. The first entry becomes the File menu, the entry at kEditMenu becomes the
// grid's context menu, and the File menu ends with a separator so that the recent files added
// after it stand apart.
const MenuLayout kMenus[] = {
    {QT_TRANSLATE_NOOP("CMainFrame", "文件(&F)"), {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0, ID_FILE_IMPORT_WORDS,
                  ID_FILE_EXPORT_WORDS, 0, ID_FILE_PRINT,
                  ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_PAGE_SETUP, 0, ID_APP_EXIT,
                  0}},
    {QT_TRANSLATE_NOOP("CMainFrame", "编辑(&E)"), {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_WORD_DELETE, ID_WORD_ADD,
                  ID_WORD_INSERT, 0, ID_EDIT_SELECT_ALL, 0, ID_FIND_TEXT, ID_FIND_WORD, 0,
                  ID_LIBRARY_INFO}},
    {QT_TRANSLATE_NOOP("CMainFrame", "查看(&V)"), {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
    {QT_TRANSLATE_NOOP("CMainFrame", "帮助(&H)"), {ID_HELP_USAGE, ID_HELP_HOMEPAGE, ID_HELP_EMAIL, 0, ID_APP_ABOUT}},
};

// The grid's context menu is this menu again.
const int kEditMenu = 1;

} // namespace

void CMainFrame::createMenus()
{
    for (const MenuLayout &layout : kMenus) {
        QMenu *menu = menuBar()->addMenu(tr(layout.title));
        for (int id : layout.items) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(m_commands->action(id));
        }
        // Menu states are checked again just before each menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommands);
        // The first menu built is taken as the File menu, so the context-menu test applies only to
        // the menus after it.
        if (!m_fileMenu)
            m_fileMenu = menu;
        else if (&layout == &kMenus[kEditMenu])
            rightPane()->setContextMenuActions(menu->actions());
    }
    // Keeps the View menu's check marks in step with the visibility of the bars, whoever hides
    // them.
    new VisibilityMark(m_wndToolBar, m_commands->action(ID_VIEW_TOOLBAR));
    new VisibilityMark(statusBar(), m_commands->action(ID_VIEW_STATUS_BAR));
    // Needs m_fileMenu, which the loop has just set.
    rebuildRecentMenu();
}

// The recent files stand at the end of the File menu; while there are none, a disabled
// "最近文件" holds their place.
void CMainFrame::rebuildRecentMenu()
{
    // The recent entries belong to the File menu and are deleted. The placeholder is the shared
    // command action and is kept for reuse.
    for (QAction *a : m_recentActions) {
        if (a != m_commands->action(ID_FILE_MRU_FILE1))
            delete a;
    }
    m_recentActions.clear();
    QAction *placeholder = m_commands->action(ID_FILE_MRU_FILE1);
    // Taken out and added again later, so the placeholder always ends up last.
    m_fileMenu->removeAction(placeholder);
    const QStringList files = m_recentFiles->files();
    if (files.isEmpty()) {
        m_fileMenu->addAction(placeholder);
        m_recentActions << placeholder;
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The number doubles as a keyboard accelerator: the second file shows as "&2" followed by
        // its path in native separators.
        auto *a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)),
                              m_fileMenu);
        a->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        a->setStatusTip(placeholder->statusTip());
        // The path is captured by value, so each entry opens its own file even after the list
        // changes. Cancelling the save question opens nothing.
        connect(a, &QAction::triggered, this, [this, path] {
            if (saveModified())
                openLibrary(path);
        });
        m_fileMenu->addAction(a);
        m_recentActions << a;
    }
}
