#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

class CLeftView;
class CLexicariumDoc;
class CLexicariumView;
class CommandActions;
class CommandTarget;
class FindController;
class PrintController;
class PrivateMessage;
class QComboBox;
class QMimeData;
class QSplitter;
class QToolBar;
class RecentFileList;
class StatusPanes;
class UndoCommands;

// The main window: menus, toolbar with the quick-find box, status bar, and the splitter
// with the library tree on the left and the word list on the right. It relays the private
// messages between the panes and carries out the File and Help commands.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(CLexicariumDoc *doc, RecentFileList *recentFiles, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // Set when the program was started with the hand-over switch.
    void setHandOver(bool handOver) { m_bHandOver = handOver; }
    bool handOver() const { return m_bHandOver; }
    // Reads and clears the hand-over flag; its one reader starts printing.
    bool takeHandOver();

    CLeftView *leftPane() const;
    CLexicariumView *rightPane() const;
    QSplitter *splitter() const { return m_wndSplitter; }
    StatusPanes *statusPanes() const { return m_statusPanes; }
    CommandActions *commands() const { return m_commands; }
    FindController *findController() const { return m_find; }
    PrintController *printController() const { return m_print; }
    CLexicariumDoc *document() const { return m_doc; }

    // File commands, also used by start-up and by dropped files.
    bool openLibrary(const QString &path);
    bool saveModified();
    // Opens the first library among dropped files, as "打开" would.
    bool openDropped(const QMimeData *data);
    void updateCommands();

signals:
    void recentFilesChanged();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createToolBar();
    // The quick-find box: its text goes to the word list as typed, Enter goes to the word,
    // and a word picked from the list is gone to at once.
    void connectQuickFind();
    void rememberQuickFind();
    void createMenus();
    void createClient();
    void rebuildRecentMenu();
    void updateCaption();
    void onCommand(int id);
    bool onFrameCommand(int id);
    bool isFrameCommandEnabled(int id) const;
    CommandTarget *activePane() const;
    // Who carries out a command: while the word list is active its find and print
    // controllers, then the active pane; null for the frame itself.
    CommandTarget *commandTarget(int id) const;
    void createControllers();
    void onFocusChanged(QWidget *now);
    void movePaneFocus(int step);
    void handleFrameMessage(const PrivateMessage &message);

    void onFileNew();
    void onFileOpen();
    bool onFileSave();
    bool onFileSaveAs();
    QString suggestedNewPath() const;
    void onLibraryInfo();
    void onHelpUsage();
    void onHelpHomepage();
    void onHelpEmail();

    CLexicariumDoc *m_doc;
    RecentFileList *m_recentFiles;
    QSplitter *m_wndSplitter = nullptr;
    bool m_bHandOver = false;
    StatusPanes *m_statusPanes = nullptr;
    QToolBar *m_wndToolBar = nullptr;
    QComboBox *m_quickFind = nullptr;
    CommandActions *m_commands = nullptr;
    FindController *m_find = nullptr;
    PrintController *m_print = nullptr;
    std::unique_ptr<UndoCommands> m_undo;
    QMenu *m_fileMenu = nullptr;
    QList<QAction *> m_recentActions;
    QPointer<QWidget> m_activePane;
    QPointer<QWidget> m_helpWindow;
};
