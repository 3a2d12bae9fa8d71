#include "platform/messagebox.h"

#include <QApplication>

#include "platform/normalcursorscope.h"

namespace MessageBox {

namespace {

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
    // Also around a replacement, so that tests see the cursor that a user would.
    const NormalCursorScope normalCursor;
    if (seam().isReplaced())
        return seam().call(parent, text, buttons);
    // The display name alone: the window manager then shows the caption as it stands.
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(defaultButton(buttons));
    // A path or an address in the text can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return QMessageBox::StandardButton(box.exec());
}

BoxSeam &seam()
{
    static BoxSeam boxes;
    return boxes;
}

} // namespace MessageBox
