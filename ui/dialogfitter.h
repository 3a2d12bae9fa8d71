#pragma once

#include <QObject>

class QWidget;

// Keeps dialogs inside the screen's room for windows: a dialog larger than the room is
// made smaller when it is shown, and one placed partly off the screen is moved back.
class DialogFitter : public QObject
{
    Q_OBJECT

public:
    // Fits every dialog of the application each time it is shown.
    static void fitEveryDialog();
    // Fits window now, bounded by its minimum size.
    static void fit(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
