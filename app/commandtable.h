#pragma once

#include <vector>

// What the program shows for each command: the menu text (with the accelerator after a
// tab) and the prompt, which is the status-bar text and the tooltip separated by "\n".
struct CommandInfo
{
    int id;
    const char *text;
    const char *prompt;
};

struct Accelerator
{
    const char *keys;   // QKeySequence portable text
    int id;
};

const std::vector<CommandInfo> &commandInfos();
const CommandInfo *findCommand(int id);
const std::vector<Accelerator> &accelerators();
