/*
 * Paints and drives the word grid over small libraries and checks its pixels, status messages,
 * cursors and column widths. Each test fills the document through open(), which adds the entries
 * with LibraryBuilder, shows a 600 by 300 view, waits until it is exposed and then calls
 * OnInitialUpdate. Tests then read pixels from shot() or shown() and compare them with the colour
 * constants, using kRow as the row pitch. The recorder collects the status messages the view
 * sends, and tests call take() before the step they check so that only that step's lines are
 * compared. Ink is detected only by the red channel's distance from the cell's fill.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include <QPushButton>
#include <QSignalSpy>

#include "find/findcontroller.h"
#include "find/findworddlg.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "print/printcontroller.h"
#include "support/messagerecorder.h"
#include "ui/hoverbutton.h"

namespace {

// Colours are written the way QColor::name() returns them, as lower-case #rrggbb, so colourAt
// results compare with them as plain strings.
const char kBackground[] = "#dcdcdc";
const char kButtonFace[] = "#d4d0c8";
const char kGridLine[] = "#c0c0c0";
const char kShadow[] = "#808080";
const char kWhite[] = "#ffffff";
const char kBlue[] = "#0000ff";

// Row 1 starts at y 19; the columns end at 48, 144, 240, 432 and 480 (96 dpi).
constexpr int kRow = 19;

using TestView = CLexicariumView;

// One entry as LibraryBuilder::add takes it: word, phonetic and meaning are byte strings and
// lesson is a 16-bit number, so 65535 is the largest lesson a test can give.
struct Entry { std::string word, phonetic, meaning; uint16_t lesson; };

class WordGridTest : public ::testing::Test
{
protected:
    // Nothing may touch view before this runs, since view stays null until here. An ASSERT inside
    // this void helper ends only the helper, not the calling test.
    void open(const std::vector<Entry> &entries)
    {
        LibraryBuilder builder(doc);
        for (const Entry &e : entries)
            builder.add(e.word, e.phonetic, e.meaning, e.lesson);
        view = std::make_unique<TestView>(&doc);
        view->resize(600, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->OnInitialUpdate();
    }

    // Builds count entries named word0, word1 and so on, with lessons cycling 0 to 6 (i % 7), so
    // entry 9 gets lesson 2.
    void openNumbered(int count)
    {
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({"word" + std::to_string(i), "w", "m", uint16_t(i % 7)});
        open(entries);
    }

    // Paints the viewport afresh into an image through grab(), whatever the screen currently
    // shows.
    QImage shot() const { return view->viewport()->grab().toImage(); }
    // What the window shows, unlike shot(), which paints the whole viewport afresh.
    QImage shown() const
    {
        // Grabs the whole window from the screen and crops it to the viewport's rectangle mapped
        // into view coordinates, so it holds the pixels left on screen after a scroll, which can
        // differ from a fresh paint.
        const QImage window = view->screen()->grabWindow(view->winId()).toImage();
        return window.copy(QRect(viewport()->mapTo(view.get(), QPoint()), viewport()->size()));
    }
    QWidget *viewport() const { return view->viewport(); }

    // Declared before doc and view, so it exists before the view's first status message and is
    // destroyed after the view.
    MessageRecorder recorder;
    // The view keeps a pointer to doc; members are destroyed in reverse order, so view goes before
    // doc.
    CLexicariumDoc doc;
    std::unique_ptr<TestView> view;
};

std::string colourAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).name().toStdString();
}

struct PixelCase { int x, y; const char *colour; const char *what; };

// Checks every case instead of stopping at the first mismatch, and tags each failure with its
// description and coordinates.
void expectPixels(const QImage &image, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase &c : cases)
        EXPECT_EQ(colourAt(image, c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
}

// Whether a pixel differs clearly from the cell's fill: text ink, white on blue or black on grey.
bool isInk(const QImage &image, int x, int y, const QColor &fill)
{
    // Compares only the red channel. With a blue fill (red 0), white text differs by 255; with the
    // grey fills, black text differs by 220 on #dcdcdc and by 212 on #d4d0c8, all above 110.
    return std::abs(image.pixelColor(x, y).red() - fill.red()) > 110;
}

// Scans the rectangle inclusively, row by row, and returns at the first ink pixel; an empty
// rectangle gives false.
bool hasInk(const QImage &image, const QRect &rect, const QColor &fill)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (isInk(image, x, y, fill))
                return true;
    return false;
}

// The height of the ink in the rightmost inked pixel column of rect, and the tallest column.
std::pair<int, int> lastAndTallestInkColumn(const QImage &image, const QRect &rect, const QColor &fill)
{
    // last is overwritten by every column that has ink, so it ends as the height of the rightmost
    // one, while columns without ink leave it alone. Example: column heights 12, 12, 3, 0 give
    // last 3 and tallest 12.
    int last = 0, tallest = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        int ink = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            ink += isInk(image, x, y, fill);
        if (ink > 0)
            last = ink;
        tallest = std::max(tallest, ink);
    }
    return {last, tallest};
}

} // namespace

// With no entries the view still draws the header band and its lines, shows only background below
// the header, and sends exactly one total of 0 while it opens.
TEST_F(WordGridTest, EmptyLibraryShowsOnlyTheHeader)
{
    open({});
    EXPECT_EQ(view->objectName(), "wordListView");
    EXPECT_EQ(view->GetDocument(), &doc);
    EXPECT_EQ(recorder.linesFor(WM_STATUS_TOTAL), QStringList{"WM_STATUS_TOTAL 0"});
    recorder.take();
    const QImage image = shot();
    expectPixels(image, {
        {3, 9, kButtonFace, "header band, number column"},
        {250, 9, kButtonFace, "header band, meaning column"},
        {0, 0, kWhite, "raised header cell"},
        {143, 9, kShadow, "shadow of the word header cell"},
        {480, 9, kGridLine, "right edge of the grid"},
        {100, kRow, kGridLine, "line under the header"},
        {100, 30, kBackground, "below the grid"},
        {20, 30, kBackground, "no numbered row"},
        {3, 28, kBackground, "no number button"},
        {500, 9, kBackground, "right of the grid"},
    });
}

TEST_F(WordGridTest, EntriesHaveNumberButtonsAndSelectedRowsAreBlue)
{
    // The lesson 65535 tests the top of the 16-bit range.
    open({{"apple", "\x32\x70", "\xC6\xBB\xB9\xFB", 1},
          {"pear", "pe", "\xC0\xE6", 2},
          {"plum", "pl", "\xC0\xEE", 65535}});
    // Rows are 1-based because row 0 is the header. The repaint puts row 2's blue fill into the
    // grabbed image.
    view->selectRows({2});
    viewport()->repaint();
    const QImage image = shot();
    // Top line of row 2 at y 2 * 19 = 38; the fill covers +1 to +17, and +18 is the background gap
    // above the next line.
    const int row2 = 2 * kRow;
    expectPixels(image, {
        {0, kRow, kWhite, "top-left of the first number button"},
        {0, kRow + 1, kWhite, "left edge of the first number button"},
        {47, kRow + 10, kShadow, "right edge of the first number button"},
        {20, 2 * kRow - 1, kShadow, "bottom edge of the first number button"},
        {3, kRow + 9, kButtonFace, "face of the first number button"},
        {48, kRow + 9, kGridLine, "number column edge"},
        {144, kRow + 9, kGridLine, "word column edge"},
        {432, kRow + 9, kGridLine, "meaning column edge"},
        {425, kRow + 9, kBackground, "unselected meaning cell"},
        {100, 4 * kRow, kGridLine, "line under the last entry"},
        {100, 4 * kRow + 4, kBackground, "below the grid"},
        {20, 4 * kRow + 4, kBackground, "below the number column"},
        {500, kRow + 9, kBackground, "right of the grid"},
        {49, row2 + 1, kBlue, "selected word cell, inside the lines"},
        {142, row2 + 17, kBlue, "selected word cell, bottom right"},
        {143, row2 + 9, kBackground, "gap before the next line"},
        {48, row2 + 9, kGridLine, "line left of the selected word cell"},
        {425, row2 + 9, kBlue, "selected meaning cell"},
        {436, row2 + 9, kBlue, "selected lesson cell"},
        {478, row2 + 17, kBlue, "selected lesson cell, bottom right"},
        {432, row2 + 9, kGridLine, "line left of the selected lesson cell"},
        {479, row2 + 9, kBackground, "gap right of the selected lesson cell"},
        {480, row2 + 9, kGridLine, "right edge of the grid"},
        {300, row2, kGridLine, "line above the selected row"},
    });
    // Inner face of a number button, 44 by 17 pixels starting 2 pixels in; moved to each row's top
    // plus 1, it must hold the ink of the row number.
    const QRect numberFace(2, 0, 44, 17);
    for (int row : {1, 2, 3})
        EXPECT_TRUE(hasInk(image, numberFace.translated(0, row * kRow + 1), QColor(kButtonFace))) << row;
    // The meaning column, x 241 to 430, must show text ink both on row 1's background and on
    // selected row 2's blue.
    EXPECT_TRUE(hasInk(image, QRect(241, kRow + 1, 190, 17), QColor(kBackground)));
    EXPECT_TRUE(hasInk(image, QRect(241, row2 + 1, 190, 17), QColor(kBlue)));
}

// The total is reported when a library is shown and whenever the count changes, by
// whoever changed it; painting reports nothing.
TEST_F(WordGridTest, StatusTotalFollowsTheCountNotThePainting)
{
    openNumbered(50);
    EXPECT_EQ(recorder.linesFor(WM_STATUS_TOTAL), QStringList{"WM_STATUS_TOTAL 50"});
    // A repaint follows every step, so a total sent only because of painting would be caught;
    // nullptr means no total is expected. After the add, 51 entries less the three removed gives
    // 48.
    const struct { std::function<void()> step; const char *total; const char *what; } cases[] = {
        {[this] { viewport()->repaint(); }, nullptr, "a repaint"},
        {[this] { view->InsertItem(CLexicariumView::Where::AtEnd); }, "WM_STATUS_TOTAL 51", "an added entry"},
        {[this] { doc.editor().setText(0, EntryStream::Field::Meaning, "new"); }, nullptr, "a changed field"},
        {[this] { doc.editor().removeEntries({3, 7, 9}); }, "WM_STATUS_TOTAL 48", "removed entries"},
    };
    for (const auto &c : cases) {
        // Empties the recorder so only this step's lines are compared.
        recorder.take();
        c.step();
        viewport()->repaint();
        EXPECT_EQ(recorder.linesFor(WM_STATUS_TOTAL), c.total ? QStringList{c.total} : QStringList{}) << c.what;
    }
}

TEST_F(WordGridTest, PaintingPartOfTheViewportDrawsEveryRowItTouches)
{
    openNumbered(60);
    // Every row is selected, so each data row paints blue and the column at x 140 shows line, blue
    // and gap in a fixed pattern.
    view->SelectAll();
    const struct { int scroll, top, bottom; } cases[] = {
        {0, 5 * kRow, 8 * kRow - 1},          // exactly rows 5 to 7
        {0, 5 * kRow + 10, 7 * kRow + 5},     // parts of rows 5 and 7
        {7, 5 * kRow - 1, 7 * kRow},          // one pixel of rows 4 and 8, scrolled
        {300, 0, 2 * kRow + 17},
    };
    // Magenta marks pixels that the partial render left untouched; it differs from every colour
    // checked here.
    const QColor untouched(255, 0, 255);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " y " << c.top << ".." << c.bottom);
        view->verticalScrollBar()->setValue(c.scroll);
        QImage image(viewport()->size(), QImage::Format_RGB32);
        image.fill(untouched);
        const QRect region(0, c.top, viewport()->width(), c.bottom - c.top + 1);
        // With a source region, render paints only that part of the viewport, at the same place in
        // the image.
        viewport()->render(&image, region.topLeft(), QRegion(region));
        for (int y = 0; y < image.height(); ++y) {
            // Position of y within its row in content coordinates: 0 is the grid line, 18 the
            // background gap and anything between is blue. Example: scroll 7 and y 88 give (88 +
            // 7) % 19 = 0, a grid line.
            const int inRow = (y + c.scroll) % kRow;
            const char *expected = !region.contains(100, y) ? "#ff00ff"
                : inRow == 0 ? kGridLine : inRow == kRow - 1 ? kBackground : kBlue;
            // ASSERT stops at the first wrong pixel, so a broken case reports one line instead of
            // hundreds.
            ASSERT_EQ(colourAt(image, 140, y), expected) << "y " << y;
        }
    }
}

TEST_F(WordGridTest, ScrolledPaintMatchesTheSameRowsUnscrolled)
{
    // 200 identical entries make every data row look alike, so between rows only the number column
    // differs.
    open(std::vector<Entry>(200, Entry{"same", "s", "\xC6\xBB\xB9\xFB", 4}));
    const QImage top = shot();
    // Lets pending paints reach the screen before shown() is compared with a fresh paint.
    QCoreApplication::processEvents();
    // The steps sum to 3 + 40 + 1857 = 1900 = 100 * 19, so the view ends with row 100 on the top
    // line and row 101 where row 1 was.
    for (int step : {3, 40, 100 * kRow - 43}) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + step);
        QCoreApplication::processEvents();
        ASSERT_EQ(shown(), shot()) << "scrolled by " << step;
    }
    ASSERT_EQ(view->scrollPosition(), QPoint(0, 100 * kRow));
    const QImage scrolled = shot();
    // Row 101 is where row 1 was; its cells look the same, its number does not.
    const QRect dataCells(48, kRow, 440, kRow);
    EXPECT_EQ(scrolled.copy(dataCells), top.copy(dataCells));
    // The number buttons must differ because they show different row numbers, 101 against 1.
    EXPECT_NE(scrolled.copy(QRect(0, kRow, 48, kRow)), top.copy(QRect(0, kRow, 48, kRow)));
    expectPixels(scrolled, {
        {0, 0, kWhite, "number button of row 100 at the top"},
        {47, 10, kShadow, "number button of row 100 at the top"},
        {425, 9, kBackground, "no header band when scrolled down"},
    });
}

TEST_F(WordGridTest, InitialUpdateResetsAndReportsPositionAndSelection)
{
    open({{"a", "", "", 0}, {"b", "", "", 0}});
    view->SelectItem(2);
    view->selectRows({1, 2});
    ASSERT_EQ(view->currentRow(), 2);
    QSignalSpy placed(view.get(), &CLexicariumView::editorPlaced);
    // Created before the reset, so the test can check that UpdateAllViewsInitial also resets this
    // controller's print settings.
    PrintController print(&doc, view.get());
    recorder.take();
    print.printSettings().m_nLeftMargin = 7;
    print.printSettings().m_bPrintLesson = true;
    doc.UpdateAllViewsInitial();
    // The reset reports position 0/0, an empty selection and the total, in that order, and must
    // also emit editorPlaced once with false.
    EXPECT_EQ(recorder.take(), (QStringList{"WM_STATUS_POSITION row 0 col 0", "WM_STATUS_SELECTED 0", "WM_STATUS_TOTAL 2"}));
    EXPECT_EQ(print.printSettings().m_nLeftMargin, 100);
    EXPECT_FALSE(print.printSettings().m_bPrintLesson);
    EXPECT_EQ(print.printSettings().m_lfPhonetic.lfFaceName, Fonts::phoneticFamily().toStdString());
    ASSERT_EQ(placed.size(), 1);
    EXPECT_FALSE(placed.at(0).at(0).toBool());
    EXPECT_FALSE(view->selection().contains(1));
}

// The find controller hears the quick-find box and the dialogs where they address the word
// list, and enables Find Word's Replace while the grid edits a cell.
TEST_F(WordGridTest, FindControllerHearsTheWordListsFindMessages)
{
    open({{"a", "", "", 0}});
    FindController find(&doc, view.get(), view.get());
    QObject::connect(view.get(), &CLexicariumView::editorPlaced, &find, &FindController::setReplaceTarget);
    // text is cleared after sending, so quickFindText must still hold the sent bytes on its own.
    std::string text = "\xC6\xBB";
    SendMessage<WM_QUICKFIND_TEXT>(view.get(), text);
    text.clear();
    EXPECT_EQ(find.quickFindText(), "\xC6\xBB");
    find.onCommand(ID_FIND_WORD);
    find.onCommand(ID_FIND_TEXT);
    // findWordDialog hands back a QObject; the cast must give the dialog class to reach its
    // Replace button.
    auto *findWord = qobject_cast<CFindWordDlg *>(find.findWordDialog());
    ASSERT_NE(findWord, nullptr);
    ASSERT_NE(find.findTextDialog(), nullptr);
    EXPECT_FALSE(findWord->replaceButton()->isEnabled());
    // Selecting entry 1 places the editor, which reaches setReplaceTarget through editorPlaced and
    // enables Replace; OnInitialUpdate removes the editor and disables it again.
    view->SelectItem(1);
    EXPECT_TRUE(findWord->replaceButton()->isEnabled());
    view->OnInitialUpdate();
    EXPECT_FALSE(findWord->replaceButton()->isEnabled());
    QObject *findText = find.findTextDialog();
    // Each closed message clears only its own dialog pointer and leaves the other one alone.
    SendMessage<WM_FINDWORD_CLOSED>(view.get());
    EXPECT_EQ(find.findWordDialog(), nullptr);
    EXPECT_EQ(find.findTextDialog(), findText);
    SendMessage<WM_FINDTEXT_CLOSED>(view.get());
    EXPECT_EQ(find.findTextDialog(), nullptr);
    // The controller no longer points to the dialogs, so the test deletes them itself.
    delete findWord;
    delete findText;
}

TEST_F(WordGridTest, LongTextEndsInAnEllipsisSelectedOrNot)
{
    // Bars are as tall as the text; the dots of an ellipsis sit on the base line.
    const std::string bars(60, '|');
    open({{bars, "", "", 0}, {bars, "", "", 0}});
    view->selectRows({1});
    viewport()->repaint();
    const QImage grid = shot();
    const QRect word1(49, kRow + 1, 94, 17);
    const QRect word2 = word1.translated(0, kRow);
    const struct { QRect cell; const char *fill; const char *what; } cases[] = {
        {word1, kBlue, "selected row"},
        {word2, kBackground, "unselected row"},
    };
    for (const auto &c : cases) {
        // The rightmost ink column must be at most a third as tall as the tallest, as a dot is; a
        // bar cut off without an ellipsis would end at full height. Requiring at least 8 pixels
        // makes the third meaningful.
        const auto [last, tallest] = lastAndTallestInkColumn(grid, c.cell, QColor(c.fill));
        ASSERT_GE(tallest, 8) << c.what;
        EXPECT_LE(last, tallest / 3) << c.what;
    }
}

TEST_F(WordGridTest, SizeCursorOnlyOverTheDataColumnBorders)
{
    open({{"a", "", "", 0}});
    // Each data border sizes over two pixels from its edge, so 144 and 145 size and 146 does not;
    // the number column's edge at 48 never sizes.
    const struct { int x; bool sizing; } cases[] = {
        {48, false}, {100, false}, {143, false}, {144, true}, {145, true}, {146, false},
        {240, true}, {433, true}, {480, true}, {481, true}, {482, false},
    };
    for (const auto &c : cases) {
        // y 150 lies below the only entry, so sizing must also work below the rows.
        QTest::mouseMove(viewport(), QPoint(c.x, 150));
        EXPECT_EQ(viewport()->cursor().shape() == Qt::SizeHorCursor, c.sizing) << "x " << c.x;
    }
}

TEST_F(WordGridTest, DraggingABorderResizesTheColumnsOnRelease)
{
    // From the defaults 96, 96 and 192: dragging the phonetic border from 240 to 260 widens
    // phonetic by 20 to 116; from 433 to 400 narrows meaning by 33 to 159; dragging the word
    // border to 0 is expected to leave the word column at 50.
    const struct { int from, to, word, phonetic, meaning; } cases[] = {
        {480, 490, 99, 99, 195},
        {481, 471, 93, 93, 189},
        {144, 0, 50, 96, 192},
        {240, 260, 96, 116, 192},
        {433, 400, 96, 96, 159},
        {432, 470, 96, 96, 230},
    };
    open({{"a", "b", "c", 1}, {"d", "e", "f", 2}});
    view->resize(500, 300);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        // Restores the default widths, so each case starts from 96, 96, 192 and not from the
        // previous drag.
        view->OnInitialUpdate();
        const QImage before = shot();
        QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(c.from, 50));
        QTest::mouseMove(viewport(), QPoint(c.to, 60));
        // During the drag the grid stays as it was; only a two-pixel inverted line follows the mouse.
        QImage during = shot();
        // ~ inverts alpha too, so OR-ing in 0xFF000000 makes the pixels opaque again; after
        // undoing the two-pixel line the image must equal the one before the press.
        for (int y = 0; y < during.height(); ++y)
            for (int x : {c.to, c.to + 1})
                during.setPixel(x, y, ~during.pixel(x, y) | 0xFF000000);
        EXPECT_EQ(during, before);

        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(c.to, 60));
        const GridGeometry &g = view->gridGeometry();
        EXPECT_EQ(g.m_nWordWidth, c.word);
        EXPECT_EQ(g.m_nPhoneticWidth, c.phonetic);
        EXPECT_EQ(g.m_nMeaningWidth, c.meaning);
        EXPECT_EQ(g.m_nLessonWidth, 48);
        // Number column 48, three data columns and lesson 48; the first case gives 48 + 99 + 99 +
        // 195 + 48 = 489.
        const int width = 48 + c.word + c.phonetic + c.meaning + 48;
        EXPECT_EQ(view->scrollSize().width(), width);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), std::max(0, width - viewport()->width()));
        // The word column's right line must be drawn at its new place once the button is released.
        EXPECT_EQ(colourAt(shot(), g.x2(), 30), kGridLine);
    }
}
