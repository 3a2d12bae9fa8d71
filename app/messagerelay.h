#pragma once

// Where the main window sends each private message that reaches it.
enum class MessageRoute {
    NotForFrame,    // sent straight to its receiver, never through the main window
    LeftPane,       // relayed unchanged to the library tree
    RightPane,      // relayed unchanged to the word list
    Frame,          // handled by the main window itself (status bar, quick find)
};

MessageRoute routeOf(int message);
