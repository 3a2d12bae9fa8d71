/*
 * Lets print tests capture what a painter draws as text lines instead of pixels.
 * RecordingPaintEngine appends one line per drawing call to its calls list; RecordingPrintEngine
 * shares that same list to add "page" at each new page, and answers metrics and the page layout
 * from another device. RecordingPrinter plugs the two engines into a QPrinter, while
 * RecordingDevice uses the paint engine alone on a plain paint device. Both take their
 * measurements through metricOf from the device they imitate, which they hold by reference and
 * which must outlive them.
 */
#pragma once

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTextItem>
#include <functional>

// A paint engine that writes down what is drawn, in the painter's own coordinates, one line
// per call: "text x,y size 'text'", "line x1,y1 x2,y2", "image x,y wxh", "page".
class RecordingPaintEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from replacing calls with emulated ones, so the
    // recorded lines match what was asked.
    RecordingPaintEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Pen, brush, font and transform changes leave no line.
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { note("pixmap", r.topLeft()); }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        calls << QStringLiteral("image %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(image.width()).arg(image.height());
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            calls << QStringLiteral("line %1,%2 %3,%4").arg(lines[i].x1()).arg(lines[i].y1()).arg(lines[i].x2())
                         .arg(lines[i].y2());
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLine line = lines[i].toLine();
            drawLines(&line, 1);
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The size is the font's pixel size, which is -1 for a font set in points.
        calls << QStringLiteral("text %1,%2 %3 '%4'").arg(p.x()).arg(p.y()).arg(item.font().pixelSize())
                     .arg(item.text());
    }
    // Rectangles, polygons and paths are accepted but leave no line.
    void drawRects(const QRectF *, int) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}

    QStringList calls;

private:
    void note(const char *what, QPointF at) { calls << QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(at.x()).arg(at.y()); }
};

// The measurements of a device through its public accessors (metric() is protected).
inline int metricOf(const QPaintDevice &d, QPaintDevice::PaintDeviceMetric id)
{
    switch (id) {
    case QPaintDevice::PdmWidth: return d.width();
    case QPaintDevice::PdmHeight: return d.height();
    case QPaintDevice::PdmWidthMM: return d.widthMM();
    case QPaintDevice::PdmHeightMM: return d.heightMM();
    case QPaintDevice::PdmNumColors: return d.colorCount();
    case QPaintDevice::PdmDepth: return d.depth();
    case QPaintDevice::PdmDpiX: return d.logicalDpiX();
    case QPaintDevice::PdmDpiY: return d.logicalDpiY();
    case QPaintDevice::PdmPhysicalDpiX: return d.physicalDpiX();
    case QPaintDevice::PdmPhysicalDpiY: return d.physicalDpiY();
    // Reports a ratio of 1 whatever the imitated device has, so the scaled ratio is the fixed
    // scale factor itself.
    case QPaintDevice::PdmDevicePixelRatio: return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    // Any other metric reads as 0.
    default: return 0;
    }
}

inline QPageLayout layoutOf(const QPaintDevice &d)
{
    // A device that is not paged, such as an image, gives a default-constructed QPageLayout.
    const auto *paged = dynamic_cast<const QPagedPaintDevice *>(&d);
    return paged ? paged->pageLayout() : QPageLayout();
}

// The print side of the engine: pages and the measurements of a real printer.
class RecordingPrintEngine : public QPrintEngine
{
public:
    RecordingPrintEngine(QStringList &calls, std::function<int(QPaintDevice::PaintDeviceMetric)> metric,
                         const QPageLayout &layout)
        : m_calls(calls), m_metric(std::move(metric)), m_layout(layout)
    {
    }
    void setProperty(PrintEnginePropertyKey, const QVariant &) override {}
    QVariant property(PrintEnginePropertyKey key) const override
    {
        // Only the page layout is answered; every other property is an empty QVariant, and
        // settings are dropped.
        return key == PPK_QPageLayout ? QVariant::fromValue(m_layout) : QVariant();
    }
    bool newPage() override
    {
        m_calls << QStringLiteral("page");
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric id) const override { return m_metric(id); }
    QPrinter::PrinterState printerState() const override { return QPrinter::Active; }

private:
    QStringList &m_calls;
    std::function<int(QPaintDevice::PaintDeviceMetric)> m_metric;
    QPageLayout m_layout;   // the paper and the unprintable border of the printer it stands for
};

// A printer that measures like another one and records what is printed on it.
class RecordingPrinter : public QPrinter
{
public:
    // m_paint is declared before m_print, so its calls list exists when m_print binds to it; the
    // lambda keeps a reference to like, not a copy.
    explicit RecordingPrinter(const QPaintDevice &like)
        : m_print(m_paint.calls, [&like](QPaintDevice::PaintDeviceMetric id) { return metricOf(like, id); },
                  layoutOf(like))
    {
        // The print engine answers the printer's metrics and new pages; the paint engine takes the
        // drawing.
        setEngines(&m_print, &m_paint);
    }
    const QStringList &calls() const { return m_paint.calls; }

private:
    RecordingPaintEngine m_paint;
    RecordingPrintEngine m_print;
};

// Any paint device drawn on through the recording engine, measuring like another device.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QPaintDevice &like) : m_like(like) {}
    // Hands out the mutable engine from a const method, as QPaintDevice declares it.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QStringList &calls() const { return m_engine.calls; }

protected:
    // QPainter reads size and resolution from here, so drawing lays out as it would on the
    // imitated device.
    int metric(PaintDeviceMetric id) const override { return metricOf(m_like, id); }

private:
    const QPaintDevice &m_like;
    mutable RecordingPaintEngine m_engine;
};
