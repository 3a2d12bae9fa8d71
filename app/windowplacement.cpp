#include "app/windowplacement.h"

#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <algorithm>

#include "ui/screenfit.h"

namespace {

const char kGroup[] = "Main Window";
const char kPosition[] = "position";
const char kSize[] = "size";
const char kMaximized[] = "maximized";
const char kFirstPane[] = "treeWidth";

// The splitter's first pane when nothing was saved.
const int kFirstPaneWidth = 180;
// The least the second pane keeps of a window wide enough for both.
const int kSecondPaneRoom = 240;

} // namespace

const QSize WindowPlacement::kFirstSize(900, 600);

void WindowPlacement::restore(QSettings &settings, QMainWindow *window, QSplitter *splitter)
{
    settings.beginGroup(QLatin1String(kGroup));
    const QSize size = settings.value(QLatin1String(kSize)).toSize();
    const QVariant position = settings.value(QLatin1String(kPosition));
    const bool maximized = settings.value(QLatin1String(kMaximized), false).toBool();
    const int firstPane = settings.value(QLatin1String(kFirstPane), kFirstPaneWidth).toInt();
    settings.endGroup();

    const bool placed = size.isValid() && !size.isEmpty() && position.typeId() == QMetaType::QPoint;
    if (placed) {
        const QPoint corner = position.toPoint();
        const QRect fitted = ScreenFit::atPoint(corner).fitted(QRect(corner, size));
        window->move(fitted.topLeft());
        window->resize(fitted.size());
    } else {
        window->resize(ScreenFit::forWidget(window).firstSize(kFirstSize));
    }
    const int width = window->width();
    const int pane = firstPaneWidth(firstPane, width);
    splitter->setSizes({pane, std::max(1, width - pane)});
    if (placed && maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void WindowPlacement::save(QSettings &settings, const QMainWindow *window, const QSplitter *splitter)
{
    // A maximized window keeps the size it goes back to. Its place stays as saved: the
    // normal geometry tells the inside of the frame on some systems and the frame's corner
    // on others, and either guess would move the window a little at every start.
    const bool maximized = window->isMaximized();
    const QRect normal = maximized ? window->normalGeometry() : QRect(window->pos(), window->size());
    settings.beginGroup(QLatin1String(kGroup));
    if (normal.isValid()) {
        if (!maximized || !settings.contains(QLatin1String(kPosition)))
            settings.setValue(QLatin1String(kPosition), normal.topLeft());
        settings.setValue(QLatin1String(kSize), normal.size());
    }
    settings.setValue(QLatin1String(kMaximized), maximized);
    if (!splitter->sizes().isEmpty())
        settings.setValue(QLatin1String(kFirstPane), splitter->sizes().constFirst());
    settings.endGroup();
    settings.sync();
}

int WindowPlacement::firstPaneWidth(int saved, int windowWidth)
{
    const int largest = std::max(windowWidth / 2, windowWidth - kSecondPaneRoom);
    return std::clamp(saved, 1, std::max(1, largest));
}
