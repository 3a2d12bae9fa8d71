#include "ui/hoverbutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// The hover time: the frame comes with the first notification after the mouse arrived,
// not with the move itself.
const int kHoverMilliseconds = 1;
// The width and height of the sunken edge around the face.
const int kEdge = 2;
// The corner ellipses of the outline.
const qreal kCornerRadius = 2.5;
// The embossed look of a disabled caption: a light copy one pixel down and right under a
// shadow-coloured one.
const QColor kDisabledLight(255, 255, 255);
const QColor kDisabledShadow(160, 160, 160);

QPen edgePen(int width, int r, int g, int b)
{
    return QPen(QColor(r, g, b), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Inverts every other pixel of the rectangle's border, as the system's focus rectangle
// does; drawn twice it leaves no trace.
void drawFocusRect(QPainter &dc, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    dc.save();
    dc.setCompositionMode(QPainter::RasterOp_NotDestination);
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            dc.fillRect(x, y, 1, 1, Qt::black);
    };
    const int left = rect.left(), top = rect.top();
    const int right = left + rect.width() - 1, bottom = top + rect.height() - 1;
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        if (bottom != top)
            dot(x, bottom);
    }
    for (int y = top + 1; y < bottom; ++y) {
        dot(left, y);
        if (right != left)
            dot(right, y);
    }
    dc.restore();
}

} // namespace

CHoverButton::CHoverButton(QWidget *parent) : QPushButton(parent)
{
    init();
}

CHoverButton::CHoverButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    init();
}

void CHoverButton::init()
{
    m_penOutline = QPen(QColor(0, 0, 0), 1);
    m_penHot = {edgePen(3, 250, 196, 88), edgePen(3, 251, 202, 106), edgePen(2, 252, 210, 121),
                edgePen(2, 229, 151, 0)};
    m_penFocus = {edgePen(3, 153, 198, 252), edgePen(3, 162, 189, 252), edgePen(2, 162, 201, 255),
                  edgePen(2, 162, 201, 255)};
    // Moves without a pressed button are needed to notice the mouse arriving.
    setMouseTracking(true);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMilliseconds);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CHoverButton::OnMouseHover);
}

QColor CHoverButton::faceColor(int step, bool hover, bool highlight)
{
    const int i = step;
    const int redGreen = 255 - (hover ? i / 4 : i / 3);
    int blue;
    if (!hover)
        blue = 255 - (highlight ? i / 4 : i / 5);
    else
        blue = 255 - (highlight ? i / 3 : i / 5);
    return QColor(redGreen, redGreen, blue);
}

int CHoverButton::faceStep(int y, int faceHeight)
{
    return std::min(y * (kFaceSteps - 1) / faceHeight, kFaceSteps - 1);
}

CHoverButton::ItemState CHoverButton::itemState() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    ItemState state;
    state.focus = hasFocus();
    state.selected = isDown();
    // The dialog's current default: the button marked as default, or the auto-default
    // button that has the focus.
    state.isDefault = option.features & QStyleOptionButton::DefaultButton;
    state.disabled = !isEnabled();
    return state;
}

void CHoverButton::paintEvent(QPaintEvent *)
{
    QPainter dc(this);
    DrawItem(dc, rect(), itemState());
}

void CHoverButton::DrawItem(QPainter &dc, const QRect &rcItem, const ItemState &state)
{
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setPen(m_penOutline);
    dc.setBrush(Qt::white);
    dc.drawRoundedRect(rcItem.adjusted(0, 0, -1, -1), kCornerRadius, kCornerRadius);

    m_bFocus = state.focus;
    m_bHighlight = state.focus || state.selected || state.isDefault;
    // A disabled button does not answer the mouse, so it does not light up under it either.
    m_bHot = m_bHover && !state.disabled;
    const QRect face = rcItem.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    DrawFace(dc, face);
    if (m_bHot || m_bFocus)
        DrawFrame(dc, face);
    drawCaption(dc, rcItem, state);
    dc.restore();
}

// The rows are counted in the button's own coordinates, so the face starts a few steps
// into the gradient; the last row lies just below the face.
void CHoverButton::DrawFace(QPainter &dc, const QRect &rect)
{
    const int w = rect.width();
    const int h = rect.height();
    if (h <= 0 || w <= 0)
        return;
    for (int y = rect.top(); y <= h + kEdge; ++y) {
        const QColor colour = faceColor(faceStep(y, h), m_bHot, m_bHighlight);
        dc.fillRect(QRect(QPoint(rect.left(), y), QPoint(w + kEdge - 1, y)), colour);
    }
}

void CHoverButton::DrawFrame(QPainter &dc, const QRect &rect)
{
    const bool focusLook = m_bFocus && !m_bHot;
    const EdgePens &pens = focusLook ? m_penFocus : m_penHot;
    // Right and bottom are those of the system's rectangles: one past the face.
    const int L = rect.left(), T = rect.top();
    const int R = L + rect.width(), B = T + rect.height();
    dc.save();
    dc.setPen(pens.left);
    dc.drawLine(L, B - 1, L, T + 1);
    dc.setPen(pens.right);
    dc.drawLine(R - 1, B - 1, R - 1, T);
    dc.setPen(pens.top);
    dc.drawLine(L - 1, T, R - 1, T);
    dc.setPen(pens.bottom);
    dc.drawLine(L, B, R - 1, B);
    dc.restore();
    if (focusLook)
        drawFocusRect(dc, rect);
}

// Centred in the whole button, measured without the mnemonic's ampersand.
void CHoverButton::drawCaption(QPainter &dc, const QRect &rcItem, const ItemState &state)
{
    const QString caption = text();
    dc.setFont(font());
    const QSize extent = QFontMetrics(font()).size(Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
    const int shift = state.selected ? 1 : 0;
    const int x = (rcItem.left() + rcItem.left() + rcItem.width()) / 2 - extent.width() / 2 + shift;
    const int y = (rcItem.top() + rcItem.top() + rcItem.height()) / 2 - extent.height() / 2 + shift;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QRect box(QPoint(x, y), extent);
    if (state.disabled) {
        dc.setPen(kDisabledLight);
        dc.drawText(box.translated(1, 1), flags, caption);
        dc.setPen(kDisabledShadow);
    } else {
        dc.setPen(Qt::black);
    }
    dc.drawText(box, flags, caption);
}

void CHoverButton::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse();
    QPushButton::mouseMoveEvent(event);
}

// The mouse may come in without a move of its own, for example when the button appears
// under it.
void CHoverButton::enterEvent(QEnterEvent *event)
{
    trackMouse();
    QPushButton::enterEvent(event);
}

void CHoverButton::trackMouse()
{
    if (m_bTracking)
        return;
    m_bTracking = true;
    m_hoverTimer.start();
}

void CHoverButton::OnMouseHover()
{
    m_bHover = true;
    update();
}

void CHoverButton::leaveEvent(QEvent *event)
{
    m_hoverTimer.stop();
    m_bHover = false;
    m_bTracking = false;
    update();
    QPushButton::leaveEvent(event);
}
