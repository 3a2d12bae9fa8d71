#pragma once

#include <QSize>
#include <QString>
#include <vector>

// How large the print preview shows the paper: fitted to the window's width, the whole page
// fitted into the window, or a percentage of the paper's real size on the screen.
class PreviewZoom
{
public:
    enum class Mode { FitWidth, FitPage, Percent };

    // What the scale of a zoom depends on: the room in the window, the paper in printer
    // pixels, and how many screen and printer pixels make an inch.
    struct Room
    {
        QSize viewport;            // the window's room for the page, without scroll bars
        int scrollBarExtent = 0;   // taken across when the page is taller than the room
        int border = 0;            // screen pixels beside the sheet, both sides together
        QSize paper;
        qreal screenDpi = 96;
        int printerDpi = 600;
    };

    static PreviewZoom fitWidth() { return PreviewZoom(Mode::FitWidth, 0); }
    static PreviewZoom fitPage() { return PreviewZoom(Mode::FitPage, 0); }
    static PreviewZoom percent(int percent) { return PreviewZoom(Mode::Percent, percent); }

    // The zooms offered, in the order a list shows them.
    static const std::vector<PreviewZoom> &levels();

    Mode mode() const { return m_mode; }
    QString label() const;
    // Screen pixels per printer pixel.
    qreal scale(const Room &room) const;

    // The next larger (smaller) of the levels, at least a tenth above (below) this zoom, so
    // that every step shows a difference; this zoom itself when there is none.
    PreviewZoom larger(const Room &room) const;
    PreviewZoom smaller(const Room &room) const;

    bool operator==(const PreviewZoom &other) const = default;

private:
    PreviewZoom(Mode mode, int percent) : m_mode(mode), m_nPercent(percent) {}

    Mode m_mode;
    int m_nPercent;
};
