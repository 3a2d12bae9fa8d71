#include "platform/appfeedback.h"

#include <QApplication>
#include <QCursor>

#include "platform/messagebox.h"

void AppFeedback::showMessage(const std::string &text)
{
    MessageBox::show(QApplication::activeWindow(), QString::fromStdString(text));
}

void AppFeedback::beginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void AppFeedback::endWait()
{
    QApplication::restoreOverrideCursor();
}
