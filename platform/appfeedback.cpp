#include "platform/appfeedback.h"

#include <QApplication>
#include <QCursor>

#include "platform/messagebox.h"

void AppFeedback::showMessage(const std::string &text)
{
    MessageBox::show(QApplication::activeWindow(), QString::fromStdString(text));
}

bool AppFeedback::askYesNo(const std::string &text)
{
    return MessageBox::show(QApplication::activeWindow(), QString::fromStdString(text),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
        == QMessageBox::Yes;
}

void AppFeedback::beginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void AppFeedback::endWait()
{
    QApplication::restoreOverrideCursor();
}
