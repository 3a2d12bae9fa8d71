/*
 * Shows one page of a PrintJob on a white sheet with a shadow, scaled either by a fixed zoom or to
 * fit the widget. paperRect is the whole paper and pageRect the printed area, both in the job's
 * device units. paintPage maps painter coordinates so that the job draws as it would on the
 * device. setPage clamps the page to those the job knows and emits pageChanged only on a real
 * change.
 */
#include "print/previewpage.h"

#include <QPainter>
#include <algorithm>

#include "print/printjob.h"

namespace {

constexpr int kSurround = 12;   // grey around the sheet, in screen pixels
constexpr int kShadow = 4;

} // namespace

PreviewPage::PreviewPage(const PrintJob &job, const QRect &paperRect, const QRect &pageRect, QWidget *parent)
    : QWidget(parent), m_job(job), m_paperRect(paperRect), m_pageRect(pageRect)
{
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Dark);
}

void PreviewPage::setPage(int page)
{
    // A page below 1 becomes 1; a page the job lacks becomes its last known page.
    page = std::max(page, 1);
    if (!m_job.hasPage(page))
        page = m_job.knownPageCount();
    // Returning early avoids a repaint and a pageChanged signal for the same page.
    if (page == m_nPage)
        return;
    m_nPage = page;
    update();
    emit pageChanged(page);
}

void PreviewPage::setZoom(qreal zoom)
{
    // A zoom of 0, including a negative value clamped to 0, means fit to the widget.
    m_zoom = std::max<qreal>(0, zoom);
    updateGeometry();
    adjustSize();
    update();
}

qreal PreviewPage::scale() const
{
    if (m_zoom > 0)
        return m_zoom;
    // Example: a 428 x 588 widget and 4960 x 7016 paper give 400/4960 = 0.0806 across and 560/7016
    // = 0.0798 down, so the scale is 0.0798; it is never below 0.01.
    const qreal across = qreal(width() - 2 * kSurround - kShadow) / std::max(1, m_paperRect.width());
    const qreal down = qreal(height() - 2 * kSurround - kShadow) / std::max(1, m_paperRect.height());
    return std::max<qreal>(0.01, std::min(across, down));
}

int PreviewPage::border()
{
    return 2 * kSurround + kShadow;
}

QSize PreviewPage::sizeHint() const
{
    if (m_zoom <= 0)
        return QSize(400, 560);
    // Example: zoom 0.1 on 4960 x 7016 paper gives 496 x 701, plus 28 for surround and shadow, so
    // 524 x 729.
    return QSize(int(m_paperRect.width() * m_zoom), int(m_paperRect.height() * m_zoom)) +
           QSize(2 * kSurround + kShadow, 2 * kSurround + kShadow);
}

// The sheet centred across the widget, at the top when it is taller than the widget.
QPointF PreviewPage::paperOrigin() const
{
    const qreal s = scale();
    const qreal paperWidth = m_paperRect.width() * s;
    const qreal paperHeight = m_paperRect.height() * s;
    // The lower bound keeps at least 12 px of grey at the left and top when the sheet is larger
    // than the widget.
    return QPointF(std::max<qreal>(kSurround, (width() - paperWidth) / 2),
                   std::max<qreal>(kSurround, (height() - paperHeight) / 2));
}

void PreviewPage::paintPage(QPainter &painter) const
{
    const qreal s = scale();
    const QPointF origin = paperOrigin();
    const QRectF sheet(origin, QSizeF(m_paperRect.width() * s, m_paperRect.height() * s));
    // The shadow is drawn first, shifted by 4, so the sheet covers it except along the right and
    // bottom.
    painter.fillRect(sheet.translated(kShadow, kShadow), Qt::darkGray);
    painter.fillRect(sheet, Qt::white);
    painter.save();
    painter.setClipRect(sheet);
    painter.translate(origin);
    painter.scale(s, s);
    // The job draws from the printed area's origin, so the painter is shifted by that area's
    // offset inside the paper.
    painter.translate(m_pageRect.topLeft() - m_paperRect.topLeft());
    m_job.drawPage(painter, m_nPage);
    painter.restore();
}

void PreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    paintPage(painter);
}
