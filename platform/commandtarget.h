#pragma once

// A pane that handles some of the program's commands. The main window offers each
// command to the pane that last had the focus before handling it itself.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    virtual bool handlesCommand(int id) const = 0;
    virtual bool isCommandEnabled(int id) const = 0;
    virtual void onCommand(int id) = 0;
};
