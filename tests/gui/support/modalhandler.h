#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Acts on the next modal dialog as soon as its event loop runs, in place of a person. A
// dialog that the action leaves open is cancelled, so that a failing test cannot hang.
class ModalHandler
{
public:
    explicit ModalHandler(std::function<void(QDialog *)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // The dialog that was handled, by class name; empty while none was.
    QString handledClass() const { return m_handledClass; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_timer.stop();
        m_handledClass = QString::fromLatin1(dialog->metaObject()->className());
        m_act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    }

    std::function<void(QDialog *)> m_act;
    QTimer m_timer;
    QString m_handledClass;
};
