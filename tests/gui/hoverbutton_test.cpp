#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include "ui/hoverbutton.h"

namespace {

using State = CHoverButton::ItemState;

std::string rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

std::string rgb(int r, int g, int b)
{
    return rgb(qRgb(r, g, b));
}

// The button's picture for the state given, on a grey ground that the button covers.
QImage render(CHoverButton &button, const State &state)
{
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    button.DrawItem(painter, button.rect(), state);
    return image;
}

// Lets the button notice the mouse resting on it, as a person's mouse would.
void hover(CHoverButton &button)
{
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&button, &enter);
    QTest::qWait(20);
}

// The rectangle around the caption's dark pixels inside the face; empty when there are none.
QRect captionBox(const QImage &image, int darkerThan = 128)
{
    QRect box;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (qRed(image.pixel(x, y)) < darkerThan)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct FaceCase
{
    const char *name;
    bool hover;
    State state;
    // Rows 6, 12 and 18 of an 80 × 24 button, and row 22, the last row filled.
    std::string row6, row12, row18, row22;
};

void PrintTo(const FaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class HoverButtonFace : public testing::TestWithParam<FaceCase>
{
};

// The face is 20 rows high, so row y takes step y × 63 / 20, and row 22 is past step 63.
TEST_P(HoverButtonFace, RunsThroughTheGradientOfItsState)
{
    const FaceCase &c = GetParam();
    CHoverButton button;
    button.resize(80, 24);
    if (c.hover)
        hover(button);
    const QImage image = render(button, c.state);
    // Column 10 is clear of the frames and of the focus rectangle.
    EXPECT_EQ(rgb(image.pixel(10, 6)), c.row6);
    EXPECT_EQ(rgb(image.pixel(10, 12)), c.row12);
    EXPECT_EQ(rgb(image.pixel(10, 18)), c.row18);
    if (!c.row22.empty()) {
        EXPECT_EQ(rgb(image.pixel(10, 22)), c.row22);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, HoverButtonFace,
    testing::Values(
        FaceCase{"AtRest", false, State{}, rgb(249, 249, 252), rgb(243, 243, 248),
                 rgb(237, 237, 244), rgb(234, 234, 243)},
        FaceCase{"Default", false, State{false, false, true, false}, rgb(249, 249, 251),
                 rgb(243, 243, 246), rgb(237, 237, 241), rgb(234, 234, 240)},
        FaceCase{"Pressed", false, State{false, true, false, false}, rgb(249, 249, 251),
                 rgb(243, 243, 246), rgb(237, 237, 241), rgb(234, 234, 240)},
        FaceCase{"Focused", false, State{true, false, false, false}, rgb(249, 249, 251),
                 rgb(243, 243, 246), rgb(237, 237, 241), std::string()},
        FaceCase{"Hovered", true, State{}, rgb(251, 251, 252), rgb(246, 246, 248),
                 rgb(241, 241, 244), std::string()},
        FaceCase{"HoveredAndPressed", true, State{false, true, false, false}, rgb(251, 251, 249),
                 rgb(246, 246, 243), rgb(241, 241, 237), std::string()}),
    [](const testing::TestParamInfo<FaceCase> &info) { return info.param.name; });

TEST(HoverButtonLook, OutlineAndRoundedCorners)
{
    CHoverButton button;
    button.resize(80, 24);
    const QImage image = render(button, State{});
    EXPECT_EQ(rgb(image.pixel(40, 0)), rgb(0, 0, 0));
    EXPECT_EQ(rgb(image.pixel(0, 12)), rgb(0, 0, 0));
    EXPECT_EQ(rgb(image.pixel(79, 12)), rgb(0, 0, 0));
    EXPECT_EQ(rgb(image.pixel(40, 23)), rgb(0, 0, 0));
    // The corner pixel lies outside the rounded outline; inside it, the edge is white.
    EXPECT_EQ(rgb(image.pixel(0, 0)), rgb(128, 128, 128));
    EXPECT_EQ(rgb(image.pixel(40, 1)), rgb(255, 255, 255));
}

TEST(HoverButtonLook, HotFrameWhileTheMouseRestsOnIt)
{
    CHoverButton button;
    button.resize(80, 24);
    hover(button);
    for (const State &state : {State{}, State{true, false, false, false}}) {
        const QImage image = render(button, state);
        EXPECT_EQ(rgb(image.pixel(2, 12)), rgb(250, 196, 88));
        EXPECT_EQ(rgb(image.pixel(77, 12)), rgb(251, 202, 106));
        EXPECT_EQ(rgb(image.pixel(40, 2)), rgb(252, 210, 121));
        EXPECT_EQ(rgb(image.pixel(40, 22)), rgb(229, 151, 0));
    }
}

TEST(HoverButtonLook, NoHotFrameWhileDisabled)
{
    CHoverButton button;
    button.resize(80, 24);
    const QImage atRest = render(button, State{false, false, false, true});
    hover(button);
    const QImage image = render(button, State{false, false, false, true});
    for (const QPoint p : {QPoint(2, 12), QPoint(77, 12), QPoint(40, 2), QPoint(40, 22), QPoint(10, 6)})
        EXPECT_EQ(rgb(image.pixel(p)), rgb(atRest.pixel(p))) << p.x() << "," << p.y();
}

// The focus rectangle inverts every other pixel of the face's border.
TEST(HoverButtonLook, FocusFrameAndFocusRectangleWithTheMouseElsewhere)
{
    CHoverButton button;
    button.resize(80, 24);
    const QImage image = render(button, State{true, false, false, false});
    EXPECT_EQ(rgb(image.pixel(2, 13)), rgb(153, 198, 252));
    EXPECT_EQ(rgb(image.pixel(2, 12)), rgb(255 - 153, 255 - 198, 255 - 252));
    EXPECT_EQ(rgb(image.pixel(77, 12)), rgb(162, 189, 252));
    EXPECT_EQ(rgb(image.pixel(77, 13)), rgb(255 - 162, 255 - 189, 255 - 252));
    EXPECT_EQ(rgb(image.pixel(41, 2)), rgb(162, 201, 255));
    EXPECT_EQ(rgb(image.pixel(40, 22)), rgb(162, 201, 255));
}

TEST(HoverButtonLook, NoFrameWithoutFocusOrMouse)
{
    CHoverButton button;
    button.resize(80, 24);
    for (const State &state : {State{}, State{false, true, true, false}}) {
        const QImage image = render(button, state);
        EXPECT_EQ(rgb(image.pixel(2, 12)), rgb(image.pixel(10, 12)));
        EXPECT_EQ(rgb(image.pixel(77, 12)), rgb(image.pixel(10, 12)));
        EXPECT_EQ(rgb(image.pixel(40, 2)), rgb(image.pixel(10, 2)));
    }
}

// However low the button, no row goes past the last step: at rest every face colour
// keeps red at 234 or more. A face without height has no gradient at all.
TEST(HoverButtonLook, LowButtonsStayWithinTheGradient)
{
    for (int height = 1; height <= 8; ++height) {
        CHoverButton button;
        button.resize(30, height);
        const QImage image = render(button, State{});
        for (int y = 2; y <= height - 2; ++y) {
            const int red = qRed(image.pixel(10, y));
            EXPECT_GE(red, 234) << "height " << height << " row " << y;
            if (height <= 4) {
                EXPECT_EQ(red, 255) << "height " << height << " row " << y;
            }
        }
    }
}

// The caption is centred in the whole button, also after it changed, moves one pixel
// right and down while pressed, and is measured without the mnemonic's ampersand.
TEST(HoverButtonCaption, CentredAndMovedWhenPressed)
{
    CHoverButton button(QStringLiteral("查找"));
    button.resize(120, 24);
    for (const QString &caption : {QStringLiteral("查找"), QStringLiteral("查找下一个"),
                                   QStringLiteral("取消(&C)")}) {
        button.setText(caption);
        const QRect box = captionBox(render(button, State{}));
        ASSERT_FALSE(box.isEmpty()) << caption.toStdString();
        EXPECT_LE(std::abs(box.left() + box.right() + 1 - 120), 3) << caption.toStdString();
        EXPECT_LE(std::abs(box.top() + box.bottom() + 1 - 24), 6) << caption.toStdString();
        const QRect pressed = captionBox(render(button, State{false, true, false, false}));
        EXPECT_EQ(pressed, box.translated(1, 1)) << caption.toStdString();
    }
}

TEST(HoverButtonCaption, MnemonicIsUnderlinedAndItsAmpersandNotShown)
{
    CHoverButton button;
    button.resize(120, 24);
    button.setText(QStringLiteral("取消(C)"));
    const QRect plain = captionBox(render(button, State{}));
    button.setText(QStringLiteral("取消(&C)"));
    const QRect marked = captionBox(render(button, State{}));
    EXPECT_EQ(marked.left(), plain.left());
    EXPECT_EQ(marked.right(), plain.right());
    EXPECT_GT(marked.bottom(), plain.bottom());
}

// Embossed: a light copy under a grey one, and nothing as dark as an enabled caption.
TEST(HoverButtonCaption, DisabledCaptionIsEmbossed)
{
    CHoverButton button(QStringLiteral("替换"));
    button.resize(80, 24);
    const QRect enabled = captionBox(render(button, State{}));
    ASSERT_FALSE(enabled.isEmpty());
    const QImage image = render(button, State{false, false, false, true});
    EXPECT_TRUE(captionBox(image).isEmpty());
    const QRect grey = captionBox(image, 200);
    EXPECT_EQ(grey, enabled);
    bool light = false;
    for (int y = grey.top(); y <= grey.bottom() + 1; ++y) {
        for (int x = grey.left(); x <= grey.right() + 1; ++x)
            light = light || image.pixel(x, y) == qRgb(255, 255, 255);
    }
    EXPECT_TRUE(light);
}

// A window with the button and, beside it, somewhere else for the mouse to go.
class HoverButtonMouse : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        button = new CHoverButton(QStringLiteral("确定"));
        button->setFixedSize(80, 24);
        layout->addWidget(button);
        other = new QWidget;
        other->setFixedSize(80, 40);
        layout->addWidget(other);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    bool framed() const
    {
        const QImage image = button->grab().toImage();
        return image.pixel(2, 12) == qRgb(250, 196, 88);
    }

    QWidget window;
    CHoverButton *button = nullptr;
    QWidget *other = nullptr;
};

TEST_F(HoverButtonMouse, FrameComesWithTheHoverNotificationAndGoesWhenTheMouseLeaves)
{
    QTest::mouseMove(other, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(40, 12));
    EXPECT_FALSE(framed());
    QTRY_VERIFY(framed());
    QTest::mouseMove(button, QPoint(50, 12));
    EXPECT_TRUE(framed());
    QTest::mouseMove(other, QPoint(10, 10));
    EXPECT_FALSE(framed());
    QTest::mouseMove(button, QPoint(40, 12));
    QTRY_VERIFY(framed());
}

TEST_F(HoverButtonMouse, QuickPassLeavesNoFrame)
{
    QTest::mouseMove(other, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(40, 12));
    QTest::mouseMove(other, QPoint(10, 10));
    QTest::qWait(30);
    EXPECT_FALSE(framed());
}

// A disabled button under the mouse looks as it does with the mouse elsewhere: no orange
// frame, no hover face; enabled again while the mouse stays, it lights up.
TEST_F(HoverButtonMouse, DisabledButtonDoesNotLightUp)
{
    QTest::mouseMove(other, QPoint(10, 10));
    button->setEnabled(false);
    const QImage atRest = button->grab().toImage();
    button->setEnabled(true);
    QTest::mouseMove(button, QPoint(40, 12));
    QTRY_VERIFY(framed());
    button->setEnabled(false);
    EXPECT_FALSE(framed());
    EXPECT_EQ(button->grab().toImage(), atRest);
    button->setEnabled(true);
    EXPECT_TRUE(framed());
}

} // namespace
