#pragma once

#include <QPen>
#include <QPushButton>
#include <QTimer>

// A push button that paints its face as a soft vertical gradient and lights up with a
// coloured frame: orange while the mouse rests on it, blue with the focus rectangle while
// it has the keyboard focus. Any push button of a dialog can be one; it behaves exactly as
// a QPushButton, only its looks are its own.
class CHoverButton : public QPushButton
{
    Q_OBJECT

public:
    // What the button's owner-drawn picture depends on besides the hover state.
    struct ItemState
    {
        bool focus = false;
        bool selected = false;    // pressed
        bool isDefault = false;   // the button that Enter presses
        bool disabled = false;
    };
    static constexpr int kFaceSteps = 64;

    explicit CHoverButton(QWidget *parent = nullptr);
    explicit CHoverButton(const QString &text, QWidget *parent = nullptr);

    // Paints the whole button into rcItem, which is at the button's origin when it paints
    // itself.
    virtual void DrawItem(QPainter &dc, const QRect &rcItem, const ItemState &state);

    // The colour of gradient step 0 to 63 for the hover and highlight flags.
    static QColor faceColor(int step, bool hover, bool highlight);
    // The gradient step of row y of a face faceHeight (> 0) pixels high: y × 63 / faceHeight,
    // and 63 wherever that is more.
    static int faceStep(int y, int faceHeight);

protected:
    virtual void DrawFace(QPainter &dc, const QRect &rect);
    virtual void DrawFrame(QPainter &dc, const QRect &rect);

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct EdgePens
    {
        QPen left, right, top, bottom;
    };

    void init();
    ItemState itemState() const;
    void trackMouse();
    void OnMouseHover();
    void drawCaption(QPainter &dc, const QRect &rcItem, const ItemState &state);

    QPen m_penOutline;
    EdgePens m_penHot;
    EdgePens m_penFocus;
    bool m_bHover = false;      // the mouse rests on the button
    bool m_bTracking = false;   // the hover and the leave of the mouse are awaited
    bool m_bHot = false;        // the last picture had the hover look
    bool m_bFocus = false;      // the last picture had the focus state
    bool m_bHighlight = false;  // the last picture had the focus, pressed or default state
    // Stands in for the system's hover notification: it fires once the mouse has been on
    // the button for the hover time.
    QTimer m_hoverTimer;
};
