// File and Help commands of the main window, and files dropped on it.
#include "app/mainframe.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

#include "app/aboutdlg.h"
#include "app/commandactions.h"
#include "app/helpwindow.h"
#include "app/libinfodlg.h"
#include "app/undocommands.h"
#include "app/recentfilelist.h"
#include "app/wordlistcommands.h"
#include "platform/modeltexts.h"
#include "find/findcontroller.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "platform/commandids.h"
#include "platform/filedialogs.h"
#include "platform/maker.h"
#include "platform/messagebox.h"
#include "platform/printdialogs.h"
#include "platform/printersettings.h"
#include "platform/shell.h"
#include "platform/textcodec.h"

namespace {

using Maker::kEmail;
using Maker::kHomepage;

// The library's name as a file name: no folder separators or control characters, and
// no leading dot that would hide the file.
QString fileNameFrom(const QString &libraryName)
{
    QString name = libraryName.trimmed();
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.trimmed();
}

QString droppedLibrary(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".bwl"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

bool CMainFrame::isFrameCommandEnabled(int id) const
{
    switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_IMPORT_WORDS:
    case ID_FILE_EXPORT_WORDS:
    case ID_FILE_PRINT_SETUP:
    case ID_APP_EXIT:
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
    case ID_HELP_USAGE:
    case ID_HELP_HOMEPAGE:
    case ID_HELP_EMAIL:
    case ID_APP_ABOUT:
    case ID_LIBRARY_INFO:
    case ID_FIND_WORD:
    case ID_FIND_TEXT:
    case ID_FIND_NEXT:
    case ID_FIND_PREVIOUS:
    case ID_GOTO_WORD:
    case ID_QUICK_FIND:
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        return true;
    case ID_EDIT_UNDO: return m_undo && m_undo->canUndo();
    case ID_EDIT_REDO: return m_undo && m_undo->canRedo();
    default:
        // Commands whose work is not built yet stay visible but disabled.
        return false;
    }
}

bool CMainFrame::onFrameCommand(int id)
{
    switch (id) {
    case ID_FILE_NEW: onFileNew(); return true;
    case ID_FILE_OPEN: onFileOpen(); return true;
    case ID_FILE_SAVE: onFileSave(); return true;
    case ID_FILE_SAVE_AS: onFileSaveAs(); return true;
    case ID_FILE_IMPORT_WORDS: WordListCommands(this, m_doc, rightPane()).importWords(); return true;
    case ID_FILE_EXPORT_WORDS: WordListCommands(this, m_doc, rightPane()).exportWords(); return true;
    case ID_FILE_PRINT_SETUP: PrintDialogs::setUpPrinter(this, PrinterSettings::printer()); return true;
    case ID_APP_EXIT: close(); return true;
    // The check marks follow the bars by themselves (see VisibilityMark).
    case ID_VIEW_TOOLBAR: m_wndToolBar->setVisible(m_wndToolBar->isHidden()); return true;
    case ID_VIEW_STATUS_BAR: statusBar()->setVisible(statusBar()->isHidden()); return true;
    case ID_HELP_USAGE: onHelpUsage(); return true;
    case ID_HELP_HOMEPAGE: onHelpHomepage(); return true;
    case ID_HELP_EMAIL: onHelpEmail(); return true;
    case ID_APP_ABOUT: CAboutDlg(this).exec(); return true;
    case ID_LIBRARY_INFO: onLibraryInfo(); return true;
    // These reach the frame only while another pane is active; they find in the word list.
    case ID_FIND_WORD:
    case ID_FIND_TEXT:
    case ID_FIND_NEXT:
    case ID_FIND_PREVIOUS:
    case ID_GOTO_WORD: m_find->onCommand(id); return true;
    case ID_EDIT_UNDO: m_undo->undo(); return true;
    case ID_EDIT_REDO: m_undo->redo(); return true;
    case ID_NEXT_PANE: movePaneFocus(1); return true;
    case ID_PREV_PANE: movePaneFocus(-1); return true;
    default: return false;
    }
}

// The library's header is edited in its dialog and stored through the library editor,
// which marks the document modified and tells the tree of a new name.
void CMainFrame::onLibraryInfo()
{
    const int entries = int(m_doc->library().entries().size());
    CLibInfoDlg dlg(m_doc->library().header(), entries, rightPane());
    if (dlg.exec() == QDialog::Accepted) {
        const LibraryEditor::Operation step(m_doc->editor(), StepNames::kLibraryInfo);
        m_doc->editor().setHeader(dlg.header());
    }
}

// Asks whether to save a modified library; false when the user cancels or saving fails.
bool CMainFrame::saveModified()
{
    rightPane()->CommitEdit();
    if (!m_doc->IsModified())
        return true;
    QString name = ModelTexts::documentTitle(*m_doc);
    if (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    const auto answer = MessageBox::show(this, tr("是否保存对“%1”的更改？").arg(name),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Question);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return onFileSave();
}

void CMainFrame::onFileNew()
{
    if (saveModified())
        m_doc->newDocument();
}

void CMainFrame::onFileOpen()
{
    if (!saveModified())
        return;
    const QString start = m_doc->hasPath()
        ? QFileInfo(QString::fromStdString(m_doc->GetPathName())).absolutePath()
        : QDir::homePath();
    const QString path = FileDialogs::openLibrary(this, start);
    if (!path.isEmpty())
        openLibrary(path);
}

bool CMainFrame::openLibrary(const QString &path)
{
    const bool opened = m_doc->openDocument(QFile::encodeName(path).toStdString());
    if (opened)
        m_recentFiles->add(path);
    else if (!QFileInfo::exists(path))
        m_recentFiles->remove(path);
    rebuildRecentMenu();
    emit recentFilesChanged();
    return opened;
}

// Text typed into the grid's editor is stored first: what the user sees is what is saved.
bool CMainFrame::onFileSave()
{
    rightPane()->CommitEdit();
    if (!m_doc->hasPath())
        return onFileSaveAs();
    return m_doc->saveDocument(m_doc->GetPathName());
}

bool CMainFrame::onFileSaveAs()
{
    rightPane()->CommitEdit();
    const QString suggested = m_doc->hasPath() ? QFile::decodeName(m_doc->GetPathName().c_str())
                                               : suggestedNewPath();
    const QString path = FileDialogs::saveLibrary(this, suggested);
    if (path.isEmpty())
        return false;
    if (!m_doc->saveDocument(QFile::encodeName(path).toStdString()))
        return false;
    m_recentFiles->add(path);
    rebuildRecentMenu();
    emit recentFilesChanged();
    return true;
}

// A library without a file is offered under its own name, when it has one, in the user's
// documents folder: the folder the program was started from is seldom where it belongs.
QString CMainFrame::suggestedNewPath() const
{
    QString name = fileNameFrom(TextCodec::fromGbk(m_doc->library().header().m_szName));
    if (name.isEmpty())
        name = ModelTexts::translate(std::string(CLexicariumDoc::untitledName()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    return folder.filePath(name + QStringLiteral(".bwl"));
}

// One help window at a time: asking again brings it to the front.
void CMainFrame::onHelpUsage()
{
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void CMainFrame::onHelpHomepage()
{
    Shell::openOrSay(this, QUrl(QString::fromLatin1(kHomepage)));
}

void CMainFrame::onHelpEmail()
{
    Shell::openOrSay(this, QUrl(QStringLiteral("mailto:") + QLatin1String(kEmail)));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedLibrary(event->mimeData()).isEmpty() || !WordListCommands::droppedWordList(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    if (droppedLibrary(event->mimeData()).isEmpty() && WordListCommands::droppedWordList(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    openDropped(event->mimeData());
}

// A library is opened; failing that, a word list is imported into the open library.
bool CMainFrame::openDropped(const QMimeData *data)
{
    const QString path = droppedLibrary(data);
    if (!path.isEmpty())
        return saveModified() && openLibrary(path);
    const QString list = WordListCommands::droppedWordList(data);
    return !list.isEmpty() && WordListCommands(this, m_doc, rightPane()).importFile(list);
}
