#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class PrivateMessage;

// Stands in for the main window: records every private message as a line of text, with
// the integers that its parameters point at where the message carries them.
class MessageRecorder : public QObject
{
public:
    MessageRecorder();
    ~MessageRecorder() override;

    QStringList lines;
    // Called for every message, for tests that read payloads themselves.
    std::function<void(const PrivateMessage &message)> onMessage;

    QStringList take();
    QStringList linesFor(int message) const;

protected:
    bool event(QEvent *event) override;
};
