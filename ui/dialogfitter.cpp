#include "ui/dialogfitter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include "ui/screenfit.h"

void DialogFitter::fitEveryDialog()
{
    static QPointer<DialogFitter> fitter;
    if (!qApp || fitter)
        return;
    fitter = new DialogFitter(qApp);
    qApp->installEventFilter(fitter);
}

void DialogFitter::fit(QWidget *window)
{
    const ScreenFit screen = ScreenFit::forWidget(window);
    const QRect place(window->pos(), window->size());
    const QRect fitted = screen.fitted(place);
    if (fitted.size() != place.size())
        window->resize(fitted.size());
    // An unplaced dialog is centred over its parent as it is shown, and kept on the
    // screen then; one with a place of its own is moved here.
    if (window->testAttribute(Qt::WA_Moved) && fitted.topLeft() != place.topLeft())
        window->move(fitted.topLeft());
}

// The show event reaches the filter before the dialog itself places it.
bool DialogFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow())
            fit(dialog);
    }
    return false;
}
