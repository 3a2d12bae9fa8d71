/*
 * Turns a zoom choice into screen pixels per printer pixel for a given Room, and steps between the
 * fixed list of offered levels. larger and smaller compute every level's scale in the same room,
 * so the fitted levels fall among the percentages by the size they give now, not by their place in
 * the list.
 */
#include "print/previewzoom.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A step must change the scale by at least this factor: from a scale of 0.2, larger passes over
// any level below 0.22.
constexpr qreal kLeastStep = 1.1;

} // namespace

const std::vector<PreviewZoom> &PreviewZoom::levels()
{
    static const std::vector<PreviewZoom> all = {fitWidth(), fitPage(),     percent(100),
                                                 percent(150), percent(200), percent(300),
                                                 percent(400)};
    return all;
}

QString PreviewZoom::label() const
{
    switch (m_mode) {
    case Mode::FitWidth: return QCoreApplication::translate("PreviewZoom", "适合宽度");
    case Mode::FitPage: return QCoreApplication::translate("PreviewZoom", "适合页面");
    case Mode::Percent: break;
    }
    return QStringLiteral("%1%").arg(m_nPercent);
}

qreal PreviewZoom::scale(const Room &room) const
{
    // A paper side of zero counts as 1, so the divisions below stay finite.
    const qreal paperWidth = std::max(1, room.paper.width());
    const qreal paperHeight = std::max(1, room.paper.height());
    const int around = room.border;
    const qreal across = (room.viewport.width() - around) / paperWidth;
    qreal s = 0;
    switch (m_mode) {
    case Mode::FitPage:
        s = std::min(across, (room.viewport.height() - around) / paperHeight);
        break;
    case Mode::FitWidth:
        // A page fitted to the width is taller than the window unless the window is wide
        // and low; then the vertical scroll bar takes its room.
        s = across;
        if (paperHeight * s + around > room.viewport.height())
            s = (room.viewport.width() - room.scrollBarExtent - around) / paperWidth;
        break;
    case Mode::Percent:
        // At 100% with 96 screen dpi and 600 printer dpi, 1.0 * 96 / 600 = 0.16 screen pixels per
        // printer pixel, the paper's real size on screen.
        s = m_nPercent / 100.0 * room.screenDpi / std::max(1, room.printerDpi);
        break;
    }
    // Never below 0.01, so a viewport narrower than the border still gives a positive scale.
    return std::max<qreal>(0.01, s);
}

PreviewZoom PreviewZoom::larger(const Room &room) const
{
    const qreal now = scale(room);
    const PreviewZoom *best = nullptr;
    for (const PreviewZoom &level : levels()) {
        const qreal s = level.scale(room);
        if (s >= now * kLeastStep && (!best || s < best->scale(room)))
            best = &level;
    }
    return best ? *best : *this;
}

PreviewZoom PreviewZoom::smaller(const Room &room) const
{
    const qreal now = scale(room);
    const PreviewZoom *best = nullptr;
    for (const PreviewZoom &level : levels()) {
        const qreal s = level.scale(room);
        if (s * kLeastStep <= now && (!best || s > best->scale(room)))
            best = &level;
    }
    return best ? *best : *this;
}
