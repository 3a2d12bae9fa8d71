#pragma once

#include <QWidget>

// The paper page's small picture of a sheet, not to scale: the type area inside the margins
// (a tenth of their printer pixels) and its lines a quarter of the line spacing apart, with
// a shadow. Drawn in a 150 x 160 pixel area at the widget's top-left corner.
class PaperPreview : public QWidget
{
    Q_OBJECT

public:
    explicit PaperPreview(QWidget *parent = nullptr);

    void setMargins(int left, int right, int top, int bottom, int lineSpacing);
    void paintPreview(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0, m_nLineSpacing = 0;
};
