/*
 * Builds the main window and routes every command and private message between its parts. The
 * constructor makes the actions, toolbar, status panes, the splitter with the tree at index 0 and
 * the word list at index 1, the find and print controllers, and the menus, in an order where each
 * step finds what it uses. A triggered command goes to commandTarget(): the find or print
 * controller while the word list is active, else the active pane, else the frame itself.
 * updateCommands() asks the same targets for each action's enabled state and runs after every
 * command, on focus moves, clipboard changes, cell-editor typing and before a menu opens. Private
 * messages arrive as events and are forwarded to a pane or handled here for the status panes and
 * the quick-find box.
 */
#include "app/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "app/appicon.h"
#include "app/appidentity.h"
#include "app/commandactions.h"
#include "app/undocommands.h"
#include "app/statuspanes.h"
#include "app/toolbaricons.h"
#include "platform/modeltexts.h"
#include "find/findcontroller.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "platform/commandids.h"
#include "platform/commandtarget.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "print/printcontroller.h"
#include "grid/celledit.h"
#include "tree/leftview.h"

namespace {

// Toolbar order: 0 is a separator, ID_QUICK_FIND is where the combo box goes, and ID_GOTO_WORD is
// added without an icon from ToolBarIcons.
const int kToolBarButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
    ID_WORD_DELETE, ID_WORD_ADD, ID_FIND_WORD, 0, ID_FILE_PRINT, ID_APP_ABOUT, 0,
    ID_QUICK_FIND, ID_GOTO_WORD,
};

} // namespace

// m_commands must exist before createToolBar() looks up actions, and createClient() must run
// before createControllers() and createMenus(), which use rightPane(). createToolBar() must also
// run before any updateCommands() call, which uses m_quickFind without a null check.
CMainFrame::CMainFrame(CLexicariumDoc *doc, RecentFileList *recentFiles, QWidget *parent)
    : QMainWindow(parent), m_doc(doc), m_recentFiles(recentFiles)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(AppIcon::icon());
    m_commands = new CommandActions(this);
    connect(m_commands, &CommandActions::triggered, this, &CMainFrame::onCommand);
    createToolBar();
    m_statusPanes = new StatusPanes(statusBar());
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    createClient();
    createControllers();
    createMenus();
    setAcceptDrops(true);

    // The handler captures this, so the destructor clears it before the document can call into a
    // destroyed frame.
    m_doc->setTitleChangedHandler([this] { updateCaption(); });
    updateCaption();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { onFocusChanged(now); });
    connect(rightPane(), &CLexicariumView::commandStateChanged, this, &CMainFrame::updateCommands);
    // The tree shows the word list's current entry as its current node.
    connect(rightPane(), &CLexicariumView::currentEntryChanged, leftPane(), &CLeftView::followEntry);
    // Paste is offered while the clipboard holds something to paste, whoever put it there.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::updateCommands);
    // Holds references to the document and the word list, so it is made once both exist;
    // updateCommands() skips the undo texts while it is null.
    m_undo = std::make_unique<UndoCommands>(*m_doc, *rightPane());
    // Undo follows the typing in the cell editor too.
    connect(rightPane()->cellEditor(), &QLineEdit::textChanged, this, &CMainFrame::updateCommands);
    updateCommands();
}

CMainFrame::~CMainFrame()
{
    // Qt reports focus changes while the child widgets are destroyed, after this object
    // has stopped being a CMainFrame.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The document must not call back into this window after it is gone.
    m_doc->setTitleChangedHandler({});
    if (mainMessageWindow() == this)
        setMainMessageWindow(nullptr);
}

void CMainFrame::createToolBar()
{
    m_wndToolBar = addToolBar(tr("快捷工具条"));
    m_wndToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_wndToolBar->setIconSize(QSize(16, 20));
    for (int id : kToolBarButtons) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
        } else if (id == ID_QUICK_FIND) {
            m_quickFind = new QComboBox(m_wndToolBar);
            m_quickFind->setObjectName(QStringLiteral("quickFindCombo"));
            m_quickFind->setEditable(true);
            // Found words are added by the frame, in order; typing must not be completed.
            m_quickFind->setInsertPolicy(QComboBox::NoInsert);
            m_quickFind->setCompleter(nullptr);
            m_quickFind->setFixedWidth(200);
            m_quickFind->setToolTip(m_commands->action(ID_QUICK_FIND)->toolTip());
            m_quickFind->setStatusTip(m_commands->action(ID_QUICK_FIND)->statusTip());
            // Without a name a screen reader would read the box by the word typed in it. On
            // Linux the box itself is always read by its text; the edit in it takes the focus.
            const QList<QWidget *> named{m_quickFind, m_quickFind->lineEdit()};
            for (QWidget *box : named) {
                box->setAccessibleName(m_quickFind->toolTip());
                box->setAccessibleDescription(m_quickFind->statusTip());
            }
            m_wndToolBar->addWidget(m_quickFind);
            connectQuickFind();
        } else {
            QAction *a = m_commands->action(id);
            if (id != ID_GOTO_WORD)
                a->setIcon(ToolBarIcons::icon(id));
            m_wndToolBar->addAction(a);
        }
    }
}

void CMainFrame::createClient()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setObjectName(QStringLiteral("splitter"));
    m_wndSplitter->setChildrenCollapsible(false);
    // The tree on the left; each pane hears the library's changes from the library editor
    // for itself, so the order in which they are made does not matter.
    m_wndSplitter->addWidget(new CLeftView(m_doc));
    m_wndSplitter->addWidget(new CLexicariumView(m_doc));
    // When the window grows, only the word list (index 1) widens; the tree keeps its width.
    m_wndSplitter->setStretchFactor(1, 1);
    m_wndSplitter->setSizes({180, 720});
    setCentralWidget(m_wndSplitter);
    // Set here by hand because the focusChanged connection is only made later in the constructor.
    m_activePane = rightPane();
    rightPane()->setFocus(Qt::OtherFocusReason);
}

// The controllers work on the word list through its narrow interface; the dialogs they
// open belong to this window.
void CMainFrame::createControllers()
{
    m_find = new FindController(m_doc, rightPane(), this, this);
    connect(rightPane(), &CLexicariumView::editorPlaced, m_find, &FindController::setReplaceTarget);
    m_print = new PrintController(m_doc, rightPane(), this);
    // The print controller reads the hand-over flag through takeHandOver(), so the flag counts
    // only once.
    m_print->setHandOverQuery([this] { return takeHandOver(); });
}

CLeftView *CMainFrame::leftPane() const
{
    // Depends on the order of createClient(): index 0 is the tree. qobject_cast gives null if
    // another widget stands there.
    return qobject_cast<CLeftView *>(m_wndSplitter->widget(0));
}

CLexicariumView *CMainFrame::rightPane() const
{
    return qobject_cast<CLexicariumView *>(m_wndSplitter->widget(1));
}

bool CMainFrame::takeHandOver()
{
    // Read once: after setHandOver(true), the first call returns true and every later call returns
    // false.
    const bool set = m_bHandOver;
    m_bHandOver = false;
    return set;
}

// Ends with the display name, so the window manager shows the caption as it stands.
void CMainFrame::updateCaption()
{
    setWindowTitle(ModelTexts::documentTitle(*m_doc) + QStringLiteral(" - ")
                   + QLatin1String(AppIdentity::kDisplayName));
}

bool CMainFrame::event(QEvent *event)
{
    // Every private message is consumed here, even a NotForFrame one, so none reaches QMainWindow.
    if (!PrivateMessage::isPrivate(event))
        return QMainWindow::event(event);
    auto *m = static_cast<PrivateMessage *>(event);
    switch (privateMessageRoute(m->message())) {
    case MessageRoute::LeftPane:
        PrivateMessage::forward(leftPane(), *m);
        break;
    case MessageRoute::RightPane:
        PrivateMessage::forward(rightPane(), *m);
        break;
    case MessageRoute::Frame:
        handleFrameMessage(*m);
        break;
    case MessageRoute::NotForFrame:
        break;
    }
    return true;
}

void CMainFrame::handleFrameMessage(const PrivateMessage &message)
{
    switch (message.message()) {
    case WM_STATUS_TOTAL:
        m_statusPanes->setTotal(payloadOf<WM_STATUS_TOTAL>(message));
        break;
    case WM_STATUS_POSITION: {
        const CellPosition &at = payloadOf<WM_STATUS_POSITION>(message);
        m_statusPanes->setPosition(at.row, at.column);
        break;
    }
    case WM_STATUS_SELECTED:
        m_statusPanes->setSelected(payloadOf<WM_STATUS_SELECTED>(message));
        break;
    case WM_QUICKFIND_REMEMBER:
        rememberQuickFind();
        break;
    // Goes through onCommand(), so the Enter key in the quick-find box gets the same enabled check
    // and refresh as the menu command.
    case WM_QUICKFIND_GO:
        onCommand(ID_GOTO_WORD);
        break;
    default:
        break;
    }
}

void CMainFrame::onFocusChanged(QWidget *now)
{
    // Only focus inside one of the panes changes the active pane. Focus moving to the toolbar box
    // or to a dialog leaves the last pane active, so its commands still apply.
    for (QWidget *pane : {static_cast<QWidget *>(leftPane()), static_cast<QWidget *>(rightPane())}) {
        if (now && pane && (now == pane || pane->isAncestorOf(now))) {
            m_activePane = pane;
            updateCommands();
        }
    }
}

CommandTarget *CMainFrame::activePane() const
{
    // Null when the pane has been destroyed (the QPointer clears) or when it is no CommandTarget.
    return dynamic_cast<CommandTarget *>(m_activePane.data());
}

void CMainFrame::movePaneFocus(int step)
{
    const int count = m_wndSplitter->count();
    int current = m_wndSplitter->indexOf(m_activePane);
    // If the active pane is not in the splitter, the move counts from the word list.
    if (current < 0)
        current = 1;
    // Wraps in both directions. With 2 panes, current 0 and step -1: (-1 % 2 + 2) % 2 = 1, the
    // word list.
    QWidget *next = m_wndSplitter->widget(((current + step) % count + count) % count);
    next->setFocus(Qt::OtherFocusReason);
    // Set at once, so that updateCommands() sees the new pane without waiting for focusChanged.
    m_activePane = next;
    updateCommands();
}

CommandTarget *CMainFrame::commandTarget(int id) const
{
    CommandTarget *pane = activePane();
    // The controllers get the first claim only while the word list is active. A null result means
    // the frame carries out the command: onFrameCommand() passes the find commands to m_find
    // itself.
    if (pane && pane == static_cast<CommandTarget *>(rightPane())) {
        for (CommandTarget *controller : {static_cast<CommandTarget *>(m_find), static_cast<CommandTarget *>(m_print)}) {
            if (controller && controller->handlesCommand(id))
                return controller;
        }
    }
    return pane && pane->handlesCommand(id) ? pane : nullptr;
}

void CMainFrame::onCommand(int id)
{
    if (CommandTarget *target = commandTarget(id)) {
        // A disabled command is dropped without notice, including one reached by a shortcut.
        if (target->isCommandEnabled(id))
            target->onCommand(id);
    } else if (isFrameCommandEnabled(id)) {
        onFrameCommand(id);
    }
    // A command can change what else is allowed, so all states are refreshed after it.
    updateCommands();
}

void CMainFrame::updateCommands()
{
    for (int id : m_commands->ids()) {
        CommandTarget *target = commandTarget(id);
        // Uses the same routing as onCommand(), so an enabled action is one that would really run.
        const bool enabled = target ? target->isCommandEnabled(id) : isFrameCommandEnabled(id);
        m_commands->action(id)->setEnabled(enabled);
    }
    // The combo box is no action, so its state is set on its own.
    m_quickFind->setEnabled(isFrameCommandEnabled(ID_QUICK_FIND));
    if (m_undo) {
        m_commands->action(ID_EDIT_UNDO)->setText(m_undo->undoText());
        m_commands->action(ID_EDIT_REDO)->setText(m_undo->redoText());
    }
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // Cancelling the save question, or a failed save, keeps the window open. ID_APP_EXIT also
    // comes through here by way of close().
    if (saveModified())
        event->accept();
    else
        event->ignore();
}
