#include "platform/messagebox.h"

#include <QApplication>

namespace MessageBox {

namespace {

Handler &currentHandler()
{
    static Handler handler;
    return handler;
}

QMessageBox::StandardButton defaultButton(QMessageBox::StandardButtons buttons)
{
    if (buttons & QMessageBox::Yes)
        return QMessageBox::Yes;
    return QMessageBox::Ok;
}

} // namespace

QMessageBox::StandardButton show(QWidget *parent, const QString &text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    if (currentHandler())
        return currentHandler()(parent, text, buttons);
    // The display name alone: the window manager then shows the caption as it stands.
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(defaultButton(buttons));
    return QMessageBox::StandardButton(box.exec());
}

void setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

} // namespace MessageBox
