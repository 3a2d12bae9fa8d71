/*
 * Carries the model's feedback to the Qt interface. Texts are translated and shown in boxes over
 * the active window. A wait sets the wait cursor and drives a progress bar kept in the main
 * window's status bar. Each beginWait needs a matching endWait, because each one pushes or pops
 * one override cursor. The bar is looked up by its object name on every call, so it is made once
 * and then reused by later waits.
 */
#include "platform/appfeedback.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/modeltexts.h"

void AppFeedback::showMessage(const std::string &text)
{
    MessageBox::show(QApplication::activeWindow(), ModelTexts::translate(text));
}

bool AppFeedback::askYesNo(const std::string &text)
{
    // Only an explicit Yes counts; No or closing the box gives false.
    return MessageBox::show(QApplication::activeWindow(), ModelTexts::translate(text),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
        == QMessageBox::Yes;
}

void AppFeedback::beginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starting at zero keeps a new wait from showing the value the last one ended on.
    progress(0);
}

void AppFeedback::endWait()
{
    // Passing false means ending a wait never creates a bar that no wait has used.
    if (QProgressBar *bar = progressBar(false))
        bar->hide();
    QApplication::restoreOverrideCursor();
}

// The work runs without the event loop, so the bar is painted at once.
void AppFeedback::progress(int percent)
{
    QProgressBar *bar = progressBar(true);
    // With no main window, or one not yet shown, the wait goes on with the cursor alone.
    if (!bar || !bar->window()->isVisible())
        return;
    bar->setValue(percent);
    bar->show();
    bar->repaint();
}

// A bar at the right of the main window's status bar, made the first time it is needed.
QProgressBar *AppFeedback::progressBar(bool create)
{
    auto *window = qobject_cast<QMainWindow *>(mainMessageWindow());
    if (!window)
        return nullptr;
    QStatusBar *status = window->statusBar();
    auto *bar = status->findChild<QProgressBar *>(QStringLiteral("waitProgress"));
    if (!bar && create) {
        bar = new QProgressBar(status);
        bar->setObjectName(QStringLiteral("waitProgress"));
        bar->setRange(0, 100);
        bar->setMaximumWidth(160);
        bar->hide();
        status->addPermanentWidget(bar);
    }
    return bar;
}
