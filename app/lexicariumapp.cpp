/*
 * Sets up the application and runs its command line. The object owns the settings, the feedback
 * sink, the one document, the recent-file list and the main frame. InitInstance first refuses bad
 * command lines and PDF targets, then installs process-wide hooks and builds the document and
 * frame. It then opens the library, and either prints without a window or shows the frame.
 * ExitInstance stores the recent list and, only when the window was used, its placement. The
 * destructor destroys the frame before it unregisters the print-settings store it registered.
 */
#include "app/lexicariumapp.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "app/appicon.h"
#include "app/commandlineinfo.h"
#include "app/mainframe.h"
#include "app/windowplacement.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "platform/appfeedback.h"
#include "platform/fonts.h"
#include "platform/linepasteguard.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "print/pdftarget.h"
#include "print/printcontroller.h"
#include "print/printoutput.h"
#include "print/printsettingsstore.h"
#include "ui/dialogfitter.h"

// These two names form the QSettings location used when the constructor is given no settings.
const char CLexicariumApp::kSettingsOrganization[] = "翰墨星舟-vador";
const char CLexicariumApp::kSettingsApplication[] = "Lexicarium";
const char CLexicariumApp::kUsage[] = "usage: lexicarium [LIBRARY.bwl]\n"
                                      "       lexicarium --print-pdf OUT.pdf [--force] [OPTIONS] LIBRARY.bwl\n"
                                      "       lexicarium /p [OPTIONS] LIBRARY.bwl\n"
                                      "       lexicarium /pt [OPTIONS] LIBRARY.bwl PRINTER\n"
                                      "options: [--layout list|table] [--lessons N|N-M] [--blank word,phonetic,meaning]\n"
                                      "         [--shuffle SEED]\n";

CLexicariumApp::CLexicariumApp(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)), m_feedback(std::make_unique<AppFeedback>())
{
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QString::fromUtf8(kSettingsOrganization),
                                                 QLatin1String(kSettingsApplication));
}

CLexicariumApp::~CLexicariumApp()
{
    // The frame was given raw pointers to the document and the recent list, so it is destroyed
    // first and explicitly, before the current print-settings store is cleared.
    m_frame.reset();
    // A store exists only if InitInstance got past the command-line checks, so only then is the
    // current store cleared.
    if (m_printSettings)
        PrintSettingsStore::setCurrent(nullptr);
}

bool CLexicariumApp::InitInstance(const QStringList &arguments)
{
    const CommandLineInfo commandLine(arguments);
    for (const QString &note : commandLine.notes())
        std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
    // A refused command line ends the run here with true and the status as exit code (2 or 1).
    // Fonts, settings, document and frame are never touched, so m_frame stays null.
    if (const int status = refusedCommandLine(commandLine)) {
        m_bFinished = true;
        m_nExitCode = status;
        return true;
    }
    Fonts::registerSubstitutions();
    QApplication::setWindowIcon(AppIcon::icon());
    LinePasteGuard::guardEveryLineEdit();
    DialogFitter::fitEveryDialog();
    m_recentFiles.load(*m_settings);
    m_printSettings = std::make_unique<PrintSettingsStore>(*m_settings);
    PrintSettingsStore::setCurrent(m_printSettings.get());
    m_doc = std::make_unique<CLexicariumDoc>();
    m_doc->SetFeedback(m_feedback.get());
    m_frame = std::make_unique<CMainFrame>(m_doc.get(), &m_recentFiles);
    WindowPlacement::restore(*m_settings, m_frame.get(), m_frame->splitter());
    // Message boxes go to the terminal before the library is opened, so that a question raised
    // while loading it is answered on standard error.
    setMainMessageWindow(m_frame.get());
    if (commandLine.printPdf() || commandLine.directPrint())
        answerMessagesOnTerminal();
    m_frame->setHandOver(commandLine.handOver());
    connect(m_frame.get(), &CMainFrame::recentFilesChanged, this,
            [this] { m_recentFiles.save(*m_settings); });

    const QString &library = commandLine.libraryPath();
    if (library.isEmpty()) {
        m_doc->newDocument();
    } else if (!m_frame->openLibrary(library)) {
        // On a failed open the frame is dropped, so ExitInstance saves no window placement for it.
        m_frame.reset();
        return false;
    }
    // The print job runs only after the library has loaded. The frame is never shown, and the exit
    // code is 0 when printing succeeded, 1 when it failed.
    if (commandLine.printPdf() || commandLine.directPrint()) {
        m_bFinished = true;
        m_nExitCode = printWithoutWindow(commandLine) ? 0 : 1;
        return true;
    }
    m_frame->show();
    return true;
}

// Arguments that make no command, or a PDF that may not go where it is asked to, end the
// program before any library is read: 2 for a wrong command line, 1 for a refused file, as
// the bwl tool does; 0 when the command may go on.
int CLexicariumApp::refusedCommandLine(const CommandLineInfo &commandLine)
{
    if (!commandLine.usageProblem().isEmpty()) {
        // The usage text follows the problem, e.g. "lexicarium: <problem>" and then the usage
        // lines.
        std::fprintf(stderr, "lexicarium: %s\n%s", commandLine.usageProblem().toLocal8Bit().constData(), kUsage);
        return 2;
    }
    if (!commandLine.printPdf())
        return 0;
    // The PDF path is checked against the library path and --force before anything is read, so a
    // refused target writes nothing.
    const PdfTarget::Refusal refusal =
        PdfTarget(commandLine.printPdfPath()).refusal({commandLine.libraryPath(), commandLine.force()});
    if (refusal == PdfTarget::Refusal::None)
        return 0;
    std::fprintf(stderr, "lexicarium: %s: %s; nothing was written\n",
                 commandLine.printPdfPath().toLocal8Bit().constData(),
                 PdfTarget::reason(refusal).toLocal8Bit().constData());
    return 1;
}

// Without a window nobody could answer a message box: its text goes to standard error and
// the cautious answer is taken (No to loading a damaged library).
void CLexicariumApp::answerMessagesOnTerminal()
{
    // While this scope lives, which is until the application is destroyed, every message box is
    // answered here. No is taken when offered, else Cancel, else Ok; e.g. Yes|No gives No and
    // Ok|Cancel gives Cancel.
    m_terminalMessages = std::make_unique<MessageBox::BoxSeam::Scope>(
        MessageBox::seam(), [](QWidget *, const QString &text, QMessageBox::StandardButtons buttons) {
            std::fprintf(stderr, "lexicarium: %s\n", text.toLocal8Bit().constData());
            if (buttons & QMessageBox::No)
                return QMessageBox::No;
            return buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
        });
}

bool CLexicariumApp::printWithoutWindow(const CommandLineInfo &commandLine)
{
    // Printing starts from the frame's current page setup and replaces only the layout when
    // --layout was given.
    PrintSettings settings = m_frame->printController()->printSettings();
    if (commandLine.printLayout())
        settings.m_layout = *commandLine.printLayout();
    QString error;
    bool printed;
    QString target;
    if (commandLine.printPdf()) {
        target = commandLine.printPdfPath();
        printed = PrintOutput::printToPdf(target, settings, m_doc->library(), &error, commandLine.jobOptions());
    } else {
        target = commandLine.printerName();
        printed = PrintOutput::printOnPrinter(target, settings, m_doc->library(), &error, commandLine.jobOptions());
    }
    if (!printed)
        std::fprintf(stderr, "lexicarium: %s%s%s\n", target.toLocal8Bit().constData(), target.isEmpty() ? "" : ": ",
                     error.toLocal8Bit().constData());
    return printed;
}

void CLexicariumApp::ExitInstance()
{
    // The recent list is saved after every run. The placement is saved only when the window was
    // used, since m_bFinished marks a refused or window-less run.
    m_recentFiles.save(*m_settings);
    if (m_frame && !m_bFinished)
        WindowPlacement::save(*m_settings, m_frame.get(), m_frame->splitter());
}
