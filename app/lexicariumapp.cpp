#include "app/lexicariumapp.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "app/appicon.h"
#include "app/commandlineinfo.h"
#include "app/mainframe.h"
#include "model/lexicariumdoc.h"
#include "platform/appfeedback.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "print/printoutput.h"
#include "views/lexicariumview.h"

const char CLexicariumApp::kSettingsOrganization[] = "翰墨星舟-vador";
const char CLexicariumApp::kSettingsApplication[] = "Lexicarium";

CLexicariumApp::CLexicariumApp(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)), m_feedback(std::make_unique<AppFeedback>())
{
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QString::fromUtf8(kSettingsOrganization),
                                                 QLatin1String(kSettingsApplication));
}

CLexicariumApp::~CLexicariumApp()
{
    m_frame.reset();
}

bool CLexicariumApp::InitInstance(const QStringList &arguments)
{
    Fonts::registerSubstitutions();
    QApplication::setWindowIcon(AppIcon::icon());
    m_recentFiles.load(*m_settings);
    m_doc = std::make_unique<CLexicariumDoc>();
    m_doc->SetFeedback(m_feedback.get());
    m_frame = std::make_unique<CMainFrame>(m_doc.get(), &m_recentFiles);
    setMainMessageWindow(m_frame.get());
    const CommandLineInfo commandLine(arguments);
    for (const QString &note : commandLine.notes())
        std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
    if (!commandLine.printPdfPath().isEmpty() || commandLine.directPrint())
        answerMessagesOnTerminal();
    m_frame->setHandOver(commandLine.handOver());
    connect(m_frame.get(), &CMainFrame::recentFilesChanged, this,
            [this] { m_recentFiles.save(*m_settings); });

    const QString &library = commandLine.libraryPath();
    if (library.isEmpty()) {
        m_doc->newDocument();
    } else if (!m_frame->openLibrary(library)) {
        m_frame.reset();
        return false;
    }
    if (!commandLine.printPdfPath().isEmpty() || commandLine.directPrint()) {
        m_bFinished = true;
        m_nExitCode = printWithoutWindow(commandLine) ? 0 : 1;
        return true;
    }
    m_frame->show();
    return true;
}

// Without a window nobody could answer a message box: its text goes to standard error and
// the cautious answer is taken (No to loading a damaged library).
void CLexicariumApp::answerMessagesOnTerminal()
{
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
    const PrintSettings &settings = m_frame->rightPane()->printSettings();
    QString error;
    bool printed;
    QString target;
    if (!commandLine.printPdfPath().isEmpty()) {
        target = commandLine.printPdfPath();
        printed = PrintOutput::printToPdf(target, settings, m_doc->library(), &error);
    } else {
        target = commandLine.printerName();
        printed = PrintOutput::printOnPrinter(target, settings, m_doc->library(), &error);
    }
    if (!printed)
        std::fprintf(stderr, "lexicarium: %s%s%s\n", target.toLocal8Bit().constData(), target.isEmpty() ? "" : ": ",
                     error.toLocal8Bit().constData());
    return printed;
}

void CLexicariumApp::ExitInstance()
{
    m_recentFiles.save(*m_settings);
}
