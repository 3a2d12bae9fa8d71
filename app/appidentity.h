#pragma once

// How the program names itself to the desktop. The display name is what the window
// manager shows: Qt appends it to a window title unless the title already ends with it,
// so the main window's caption ends with it and message boxes carry it alone.
namespace AppIdentity {

extern const char kApplicationName[];
extern const char kDisplayName[];

// Names the running application; call once the QApplication exists.
void apply();

} // namespace AppIdentity
