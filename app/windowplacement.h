#pragma once

#include <QSize>

class QMainWindow;
class QSettings;
class QSplitter;

// Where the main window was left: its place, size, maximized state and the width of the
// splitter's first pane. Saved when the program ends and brought back at the next start,
// fitted to the screen as it is then (another screen, another scale factor).
class WindowPlacement
{
public:
    // The size of the very first start, when the screen has room for it.
    static const QSize kFirstSize;

    static void restore(QSettings &settings, QMainWindow *window, QSplitter *splitter);
    static void save(QSettings &settings, const QMainWindow *window, const QSplitter *splitter);

    // The first pane's width in a window of the given width: as saved, as long as the
    // second pane keeps room to be used.
    static int firstPaneWidth(int saved, int windowWidth);
};
