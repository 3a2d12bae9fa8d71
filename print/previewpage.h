#pragma once

#include <QRect>
#include <QWidget>

class PrintJob;

// One printed page on screen: the sheet of paper with the job's page drawn on it, at a
// zoom factor or fitted into the widget. Only the page shown is ever drawn, so a library
// of any size previews at once.
class PreviewPage : public QWidget
{
    Q_OBJECT

public:
    // job: begun on the printer whose paper is paperRect, with the printable area at
    // pageRect inside it; both in the printer's pixels.
    PreviewPage(const PrintJob &job, const QRect &paperRect, const QRect &pageRect, QWidget *parent = nullptr);

    int page() const { return m_nPage; }
    void setPage(int page);
    // Screen pixels per printer pixel; 0 fits the whole page into the widget.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    qreal scale() const;

    // The paper, and the page drawn in the printer's pixels under the scale: what a paint
    // event shows.
    void paintPage(QPainter &painter) const;

    QSize sizeHint() const override;
    // Screen pixels beside the sheet, across and down: the grey around it and its shadow.
    static int border();
    QSize paperSize() const { return m_paperRect.size(); }

signals:
    void pageChanged(int page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF paperOrigin() const;

    const PrintJob &m_job;
    QRect m_paperRect;
    QRect m_pageRect;
    int m_nPage = 1;
    qreal m_zoom = 0;
};
