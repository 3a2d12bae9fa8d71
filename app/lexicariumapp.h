#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <memory>

#include "app/recentfilelist.h"
#include "platform/messagebox.h"

class AppFeedback;
class CLexicariumDoc;
class CMainFrame;
class CommandLineInfo;
class PrintSettingsStore;

// The application: settings and the recent-file list, the one document and the main
// window, and the command line.
class CLexicariumApp : public QObject
{
    Q_OBJECT

public:
    static const char kSettingsOrganization[];
    static const char kSettingsApplication[];
    static const char kUsage[];

    // settings: where the recent-file list and the remembered page setup live; null for the
    // program's own place.
    explicit CLexicariumApp(std::unique_ptr<QSettings> settings = nullptr);
    ~CLexicariumApp() override;

    // Sets everything up and shows the main window. False when the program must end,
    // for instance because the library named on the command line was rejected.
    bool InitInstance(const QStringList &arguments);
    // True when the command line asked for a job that is done without a window (a PDF, or
    // printing without a dialog);
    // exitCode() then tells how it went.
    bool finishedWithoutWindow() const { return m_bFinished; }
    int exitCode() const { return m_nExitCode; }
    // Stores the settings; called when the event loop ends.
    void ExitInstance();

    CMainFrame *mainFrame() const { return m_frame.get(); }
    CLexicariumDoc *document() const { return m_doc.get(); }
    const RecentFileList &recentFiles() const { return m_recentFiles; }

private:
    static int refusedCommandLine(const CommandLineInfo &commandLine);
    // The PDF or direct print the command line asks for; false when it failed.
    bool printWithoutWindow(const CommandLineInfo &commandLine);
    void answerMessagesOnTerminal();

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<PrintSettingsStore> m_printSettings;   // the page setup New and Open start from
    std::unique_ptr<AppFeedback> m_feedback;
    std::unique_ptr<CLexicariumDoc> m_doc;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<MessageBox::BoxSeam::Scope> m_terminalMessages;
    bool m_bFinished = false;
    int m_nExitCode = 0;
};
