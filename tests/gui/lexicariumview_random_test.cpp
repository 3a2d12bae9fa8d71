// A long random session in the word grid, checked step by step against a small model of
// the editing rules: random clicks (also on the header, below the entries, right of the
// grid and on column borders), keys in the editor and in the grid, typing, the entry
// commands, the tree's requests and scrolling. After every step the grid must agree with
// the model and keep its invariants, and the library tree beside it must hold one node
// for each entry, filed under the entry's word.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "platform/commandids.h"
#include "model/entrystream.h"
#include "model/phoneticsymbols.h"
#include "platform/textcodec.h"
#include "support/gridharness.h"

using namespace gridtest;

namespace {

// Command ids the session sends through onCommand and whose enabled state check() compares with
// the model.
constexpr int kAdd = ID_WORD_ADD, kInsert = ID_WORD_INSERT, kDelete = ID_WORD_DELETE, kSelectAll = ID_EDIT_SELECT_ALL;

// The model's copy of one entry; item lets check() tell an entry from another one holding the same
// text.
struct ModelEntry
{
    const CWordItem *item = nullptr;   // null until a new entry is found in the library
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
};

// What one step must show besides the model's state.
struct Expected
{
    std::vector<bool> boxes;                         // true: the invalid-number box
    bool placed = false;       // the editor was put on the current cell
    bool dropped = false;      // the current cell was dropped
    bool selectionChanged = false;
    bool noSelectionReport = false;
    bool textMayChange = false;   // typing and editing keys change the editor's text
    // check() uses it to bind the new library item to the model entry at that index.
    int addedAt = -1;             // index of an added entry
    bool lessonOfAddedIsFree = false;   // appending to a non-empty library
    const char *focus = nullptr;        // "editor" or "view" when the step moves the focus
};

// The grid as the rules describe it.
struct Model
{
    std::vector<ModelEntry> entries;
    // 0/0 means no current cell; rows count from 1 because row 0 is the header, and columns 1 to 4
    // are word, phonetic, meaning and lesson.
    int row = 0, column = 0;
    bool editing = false;
    // Kept in the order the view's dump lists it: a Ctrl click adds its row at the front, a Shift
    // range adds at the back.
    std::deque<int> selection;
    int anchor = 0;   // where a Shift range starts
    // What the editor showed when placed; commit() compares with it to tell whether the text was
    // changed.
    QString placedText;
    // Mirrors the document's modified flag: set when a store really changes a field or when
    // entries are removed.
    bool modified = false;

    int count() const { return int(entries.size()); }

    // r is 1-based. Word and meaning are decoded from GBK, phonetic bytes become symbols, and the
    // lesson is shown in decimal.
    QString shownText(int r, int c) const
    {
        const ModelEntry &e = entries[size_t(r - 1)];
        switch (c) {
        case 1: return TextCodec::fromGbk(e.word);
        case 2: return QString::fromStdString(PhoneticSymbols::toSymbols(e.phonetic));
        case 3: return TextCodec::fromGbk(e.meaning);
        default: return QString::number(e.lesson);
        }
    }

    // x.placed makes check() expect a position report and exactly this text in the editor.
    void place(Expected &x)
    {
        editing = true;
        placedText = shownText(row, column);
        x.placed = true;
    }


    // Stores the editor's text into the current cell.
    void commit(const QString &text, Expected &x)
    {
        // An unchanged text stores nothing, raises no box and leaves modified alone; so do a step
        // that is not editing and the header row.
        if (!editing || row == 0 || text == placedText)
            return;
        ModelEntry &e = entries[size_t(row - 1)];
        // The lesson text must be all digits and at most 65535. The limit is checked after every
        // digit, so "70000" fails at its fifth digit and never overflows; an empty text passes as
        // 0.
        if (column == 4) {
            const std::string digits = text.toStdString();
            bool ok = true;
            uint32_t value = 0;
            for (char ch : digits) {
                if (ch < '0' || ch > '9' || (value = value * 10 + uint32_t(ch - '0')) > 65535) {
                    ok = false;
                    break;
                }
            }
            // Bad digits raise the invalid-number box. Nothing is stored and placedText is kept,
            // so committing the same text again raises the box again.
            if (!ok) {
                x.boxes.push_back(true);
                return;
            }
            // A number in range that the stream cannot store raises the other box.
            if (!EntryStream::lessonIsStorable(uint16_t(value))) {
                x.boxes.push_back(false);
                return;
            }
            if (e.lesson != value) {
                e.lesson = uint16_t(value);
                modified = true;
            }
            // The stored text becomes the new baseline, so the same text is not stored twice.
            placedText = text;
            return;
        }
        std::string bytes;
        // Phonetic text is edited against the existing phonetic bytes, while other text columns
        // need a GBK encoding; a failed conversion or a '$' in the result raises a box and stores
        // nothing.
        const bool converted = column == 2 ? PhoneticSymbols::edit(e.phonetic, text.toStdString(), &bytes)
                                           : TextCodec::toGbk(text, &bytes);
        if (!converted || bytes.find('$') != std::string::npos) {
            x.boxes.push_back(false);
            return;
        }
        std::string &field = column == 1 ? e.word : column == 2 ? e.phonetic : e.meaning;
        if (field != bytes) {
            field = bytes;
            modified = true;
        }
        placedText = text;
    }

    void selectOnly(int r)
    {
        selection.assign(1, r);
        anchor = r;
    }

    // Clicking the header or right of the grid leaves no current cell, no selection and no editor;
    // this counts as both a drop and a selection change. The anchor is kept, and click() checks it
    // against count().
    void drop(Expected &x)
    {
        selection.clear();
        editing = false;
        row = column = 0;
        x.dropped = x.selectionChanged = true;
    }

    // Stores the editor's text, then inserts. With afterCurrent and a current row the entry goes
    // just after that row and copies the lesson of the entry before it; the first entry of an
    // empty library gets lesson 1; an append to a non-empty library takes whatever lesson the view
    // picks. Example: row 3 current, so index 3, new row 4 with row 3's lesson.
    void insert(bool afterCurrent, const QString &text, Expected &x)
    {
        commit(text, x);
        const int index = afterCurrent && row >= 1 ? row : count();
        ModelEntry e;
        if (index > 0 && afterCurrent)
            e.lesson = entries[size_t(index - 1)].lesson;
        else if (index == 0)
            e.lesson = 1;
        else
            x.lessonOfAddedIsFree = true;
        entries.insert(entries.begin() + index, e);
        x.addedAt = index;
        row = index + 1;
        column = 1;
        selectOnly(row);
        x.selectionChanged = true;
        place(x);
    }

    // Needs a non-empty selection. Rows are erased from the bottom up so that lower indexes stay
    // valid, and the new current row is the count of unselected rows above the last deleted one,
    // at least 1. Example: deleting rows 3 and 5 of 6 leaves 1, 2 and 4 above row 5, so old row 4
    // becomes current row 3.
    void deleteSelection(Expected &x)
    {
        std::vector<int> rows(selection.begin(), selection.end());
        std::sort(rows.begin(), rows.end());
        const int last = rows.back();
        int survivorsAbove = 0;
        for (int r = 1; r < last; ++r)
            survivorsAbove += !std::binary_search(rows.begin(), rows.end(), r);
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            entries.erase(entries.begin() + (*it - 1));
        modified = true;
        if (entries.empty()) {
            drop(x);
            return;
        }
        row = std::max(1, survivorsAbove);
        column = 1;
        selectOnly(row);
        x.selectionChanged = true;
        place(x);
    }

    void selectItem(int r, Expected &x)
    {
        row = r;
        column = 1;
        selectOnly(r);
        x.selectionChanged = true;
        place(x);
    }

    // Stores first. With Shift, an anchor outside 1..count() is replaced by the current row, or by
    // r when there is none; a plain Shift click replaces the selection with the range, Ctrl+Shift
    // appends the range's missing rows, and the anchor stays. A Ctrl click toggles r, and a plain
    // click selects only r; both move the anchor to r.
    void click(int r, int c, Qt::KeyboardModifiers mods, const QString &text, Expected &x)
    {
        commit(text, x);
        if (mods & Qt::ShiftModifier) {
            if (anchor < 1 || anchor > count())
                anchor = row >= 1 && row <= count() ? row : r;
            if (!(mods & Qt::ControlModifier))
                selection.clear();
            for (int s = std::min(anchor, r); s <= std::max(anchor, r); ++s)
                if (std::find(selection.begin(), selection.end(), s) == selection.end())
                    selection.push_back(s);
            row = r;
            column = c;
            x.selectionChanged = true;
            place(x);
            return;
        }
        row = r;
        column = c;
        anchor = r;
        if (mods & Qt::ControlModifier) {
            const auto at = std::find(selection.begin(), selection.end(), r);
            if (at != selection.end())
                selection.erase(at);
            else
                selection.push_front(r);
            x.selectionChanged = true;
        } else {
            selectOnly(r);
            x.selectionChanged = true;
        }
        place(x);
    }

    // A move of the editor from the current cell, with or without storing first.
    void moveTo(int r, int c, bool store, const QString &text, Expected &x)
    {
        // Staying on the same cell, as Tab does on the last row's lesson, stores nothing and does
        // not re-place the editor.
        if (r == row && c == column)
            return;
        if (store)
            commit(text, x);
        row = r;
        column = c;
        if (store)
            anchor = r;   // a key without Shift moved the current cell
        place(x);
    }

    // Moves right along the row, then to column 1 of the next row; on the last row's lesson it
    // stays put. Example: 3/4 with 5 rows gives 4/1.
    std::pair<int, int> next() const
    {
        if (column < 4)
            return {row, column + 1};
        return row < count() ? std::pair{row + 1, 1} : std::pair{row, column};
    }

    std::pair<int, int> previous() const
    {
        if (column > 1)
            return {row, column - 1};
        // From column 1 goes to the lesson of the row above; on row 1, column 1 it stays put.
        return row > 1 ? std::pair{row - 1, 4} : std::pair{row, column};
    }
};

// Runs one view through random steps against its own Model m. act() performs a step while updating
// m and an Expected, and check() then compares the view, library, tree and reports with m. Every
// choice comes from m_rng, so with the same view behaviour a seed replays the same session.
class RandomSession
{
public:
    RandomSession(uint32_t seed) : m_rng(seed) {}

    void open(int count)
    {
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(randomEntry());
        h.open(entries);
        // The model is read back from the library, so it starts with the real item pointers and
        // the stored values.
        for (const CWordItem *item : h.doc.library().entries())
            m.entries.push_back({item, item->GetWord(), item->GetPhonetic(), item->GetMeaning(), item->GetLesson()});
    }

    // Runs one random step; returns a description of the first disagreement, or nothing.
    std::string step()
    {
        // Only this step's messages and boxes may reach check().
        h.recorder.lines.clear();
        h.boxes.texts.clear();
        Expected x;
        // This is the text that act() stores, and that check() expects when the step did not
        // re-place the editor.
        const QString before = h.editor()->text();
        m_action.clear();
        act(x, before);
        m_history.push_back(m_action);
        // The failure message shows only the last 15 actions.
        if (m_history.size() > 15)
            m_history.pop_front();
        return check(x, before);
    }

    std::string history() const
    {
        std::string out;
        for (const std::string &s : m_history)
            out += "\n  " + s;
        return out;
    }

    std::string tally() const
    {
        std::string out;
        for (const auto &[name, n] : m_tally)
            out += name + " " + std::to_string(n) + ", ";
        return out;
    }

    GridHarness h;
    Model m;

private:
    // Both bounds are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    // The length runs from 0 to maxLength, so empty texts occur as well.
    std::string randomText(int maxLength, const char *alphabet)
    {
        const std::string letters = alphabet;
        std::string s;
        for (int i = pick(0, maxLength); i > 0; --i)
            s += letters[size_t(pick(0, int(letters.size()) - 1))];
        return s;
    }

    Entry randomEntry()
    {
        uint16_t lesson = uint16_t(pick(0, 300));
        return {randomText(6, "aAbBcxyz19"), randomText(3, "pqr"), randomText(3, "mno"), lesson};
    }

    // Steps that bypass commit() in the model (border clicks, deletes, tree messages, drags) run
    // only when this holds, so the model never has to guess a store for them.
    bool textUnchanged() const { return !m.editing || h.editor()->text() == m.placedText; }

    void note(const std::string &what)
    {
        m_action = what;
        // Counts actions by their first word, so "click+ctrl at 3,40 ..." counts as click+ctrl.
        ++m_tally[what.substr(0, what.find(' '))];
    }

    void setScroll(int x, int y)
    {
        h.view->horizontalScrollBar()->setValue(x);
        h.view->verticalScrollBar()->setValue(y);
    }

    // Scrolls so that the logical rectangle is inside the window.
    void reveal(const QRect &r)
    {
        // On each axis where r is not fully visible, scrolls so that r starts at a random offset
        // that still fits, never below 0. Example: r.left() 700, width 100 and viewport 500 put x
        // between 300 and 700.
        const QPoint s = h.view->scrollPosition();
        const QSize v = h.viewport()->size();
        int x = s.x(), y = s.y();
        if (r.left() < x || r.right() >= x + v.width())
            x = std::max(0, r.left() - pick(0, std::max(0, v.width() - r.width())));
        if (r.top() < y || r.bottom() >= y + v.height())
            y = std::max(0, r.top() - pick(0, std::max(0, v.height() - r.height())));
        setScroll(x, y);
    }

    static int borderAt(const GridGeometry &g, int x)
    {
        // Gives 1 to 4 for the two-pixel sizing zone starting at x2() to x5(), else 0; x equal to
        // x2() + 1 gives 1.
        const int edges[] = {g.x2(), g.x3(), g.x4(), g.x5()};
        for (int k = 0; k < 4; ++k)
            if (x >= edges[k] && x < edges[k] + 2)
                return k + 1;
        return 0;
    }

    void act(Expected &x, const QString &text)
    {
        // Out of 100: 34 clicks, 24 editor keys, 12 typing, 4 grid keys, 12 commands, 7 tree
        // messages, 4 scrolls and 3 drags.
        const int roll = pick(0, 99);
        if (roll < 34)
            actClick(x, text);
        else if (roll < 58)
            actEditorKey(x, text);
        else if (roll < 70)
            actType(x);
        else if (roll < 74)
            actGridKey(x);
        else if (roll < 86)
            actCommand(x, text);
        else if (roll < 93)
            actTreeMessage(x, text);
        else if (roll < 97)
            actScroll();
        else
            actDrag(x);
        // A step that returned early still gets a history line and a tally entry.
        if (m_action.empty())
            note("nothing");
    }

    void actClick(Expected &x, const QString &text)
    {
        const GridGeometry &g = h.grid();
        const int rh = g.m_nRowHeight;
        const int kind = pick(0, 9);
        const int n = m.count();
        QPoint logical;
        // Kinds 0 to 5 hit a cell or number button, 6 the header, 7 the band below the last entry,
        // 8 the strip right of the grid, and 9 anywhere visible; with no entries, kinds 0 to 5
        // fall through to anywhere.
        if (kind < 6 && n > 0) {
            const int r = pick(1, n), c = pick(0, 4);
            const QRect cell = c == 0 ? g.numberRect(r) : g.cellRect(r, c);
            // The x starts 2 pixels into the cell so the click misses the sizing zone at the
            // cell's left border.
            logical = QPoint(pick(cell.left() + 2, cell.right()), pick(cell.top(), cell.bottom()));
            reveal(cell);
        } else if (kind == 6) {
            setScroll(h.view->scrollPosition().x(), 0);
            logical = QPoint(pick(0, g.x5() + 40), pick(0, rh - 1));
        } else if (kind == 7) {
            // (n + 1) * rh is the top of the space below the last entry; a click in this 15-pixel
            // band has r > n and appends.
            const QRect below(0, (n + 1) * rh, g.x5(), 15);
            reveal(below);
            logical = QPoint(pick(0, g.x5() - 1), pick(below.top(), below.bottom()));
        } else if (kind == 8) {
            const QRect right(g.x5() + 2, 0, 30, (n + 1) * rh);
            reveal(QRect(right.left(), h.view->scrollPosition().y(), right.width(), rh));
            logical = QPoint(pick(right.left(), right.right()),
                             pick(h.view->scrollPosition().y(), h.view->scrollPosition().y() + h.viewport()->height() - 1));
        } else {
            logical = h.view->scrollPosition()
                + QPoint(pick(0, h.viewport()->width() - 1), pick(0, h.viewport()->height() - 1));
        }
        const QPoint at = logical - h.view->scrollPosition();
        // Points that scrolling could not bring into view are skipped.
        if (!h.viewport()->rect().contains(at))
            return;
        // A plain click on a border zone only starts and ends a resize, and stores nothing, so it
        // needs unchanged text; the editor is expected back on the same cell.
        if (borderAt(g, logical.x()) != 0) {
            if (!textUnchanged())
                return;
            note("border-click at " + std::to_string(logical.x()) + "," + std::to_string(logical.y()));
            QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, at);
            if (m.editing)
                m.place(x);
            return;
        }
        const int mod = pick(0, 19);
        const Qt::KeyboardModifiers mods = mod < 12 ? Qt::NoModifier
            : mod < 16 ? Qt::ControlModifier : mod < 19 ? Qt::ShiftModifier
            : Qt::ControlModifier | Qt::ShiftModifier;
        // Row from y: y 40 with row height 19 gives row 2. Column 5 means right of the lesson
        // column.
        const int r = logical.y() / rh;
        const int c = logical.x() < g.x2() ? 1 : logical.x() < g.x3() ? 2 : logical.x() < g.x4() ? 3
            : logical.x() < g.x5() ? 4 : 5;
        std::ostringstream o;
        o << "click" << (mods & Qt::ControlModifier ? "+ctrl" : "") << (mods & Qt::ShiftModifier ? "+shift" : "")
          << " at " << logical.x() << "," << logical.y() << " (row " << r << " col " << c << ")";
        note(o.str());
        QTest::mouseClick(h.viewport(), Qt::LeftButton, mods, at);
        // Header or right of the grid drops the current cell; below the entries a new one is
        // appended; anything else follows the model's click rules.
        if (r < 1 || c > 4) {
            m.drop(x);
        } else {
            if (r > n)
                m.insert(false, text, x);
            else
                m.click(r, c, mods, text, x);
            x.focus = "editor";   // one click, then typing goes into the cell
        }
    }

    // Only while editing; reports whether the editor really holds the focus afterwards.
    bool focusEditor()
    {
        if (!m.editing)
            return false;
        if (QApplication::focusWidget() != h.editor())
            h.focusEditor();
        return QApplication::focusWidget() == h.editor();
    }

    void actEditorKey(Expected &x, const QString &)
    {
        if (!focusEditor())
            return;
        static const struct { Qt::Key key; Qt::KeyboardModifiers mods; const char *name; } keys[] = {
            {Qt::Key_Tab, {}, "Tab"}, {Qt::Key_Return, {}, "Enter"}, {Qt::Key_Enter, Qt::KeypadModifier, "KeypadEnter"},
            {Qt::Key_Left, {}, "Left"}, {Qt::Key_Right, {}, "Right"}, {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"}, {Qt::Key_Up, {}, "Up"}, {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
            {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
        };
        const auto &k = keys[size_t(pick(0, int(std::size(keys)) - 1))];
        const QString text = h.editor()->text();
        const int cursor = h.editor()->cursorPosition();
        note(std::string("key ") + k.name + " in '" + str(text) + "' at " + std::to_string(cursor));
        QTest::keyClick(h.editor(), k.key, k.mods);
        const std::string name = k.name;
        // Tab and both Enters store and move to the next cell.
        if (name == "Tab" || name == "Enter" || name == "KeypadEnter") {
            const auto [r, c] = m.next();
            m.moveTo(r, c, true, text, x);
        } else if (name == "Right") {
            // Right and Left leave the cell only with the caret at the end or the start of the
            // text; otherwise they move within the text.
            if (cursor == text.size()) {
                const auto [r, c] = m.next();
                m.moveTo(r, c, true, text, x);
            }
        } else if (name == "Left") {
            if (cursor == 0) {
                const auto [r, c] = m.previous();
                m.moveTo(r, c, true, text, x);
            }
        } else if (name == "Backspace") {
            // Backspace on empty text stores and moves back; on any other text it edits, so the
            // text is not checked.
            if (text.isEmpty()) {
                const auto [r, c] = m.previous();
                m.moveTo(r, c, true, text, x);
            } else {
                x.textMayChange = true;
            }
        } else if (name == "Up") {
            // Up and Down clamp at the first and last row; at either end moveTo sees the same cell
            // and does nothing.
            m.moveTo(std::max(1, m.row - 1), m.column, true, text, x);
        } else if (name == "Down") {
            m.moveTo(std::min(m.count(), m.row + 1), m.column, true, text, x);
        } else if (name == "Ctrl+Enter") {
            // Ctrl+Enter in the lesson column stores and inserts an entry after the current one;
            // elsewhere it moves like Tab.
            if (m.column == 4) {
                m.insert(true, text, x);
            } else {
                const auto [r, c] = m.next();
                m.moveTo(r, c, true, text, x);
            }
        } else if (name == "Ctrl+Backspace") {
            // Ctrl+Backspace in the word column from row 2 on removes the entry above, without
            // storing the text, and keeps the same entry current one row higher. Example: at row
            // 5, entry 4 goes and the row becomes 4.
            if (m.row > 1 && m.column == 1) {
                const int index = m.row - 2;
                m.entries.erase(m.entries.begin() + index);
                m.row -= 1;
                m.selectOnly(m.row);
                x.selectionChanged = true;
                m.modified = true;
                m.place(x);
            } else {
                const auto [r, c] = m.previous();
                m.moveTo(r, c, true, text, x);
            }
        }
    }

    void actType(Expected &x)
    {
        if (!focusEditor())
            return;
        x.textMayChange = true;
        // Three times in ten the text is selected first, so the typing replaces it.
        if (chance(0.3))
            h.run("key Home; key Shift+End");
        // Rarely types non-Latin text through the harness's input command; the model only lets the
        // text change.
        if (chance(0.05)) {
            static const char *const foreign[] = {"苹果", "😀", "한국어", "é"};
            const std::string s = foreign[size_t(pick(0, 3))];
            note("input " + s);
            h.run("input " + s);
            return;
        }
        // The lesson column mostly gets up to six digits, so values above 65535 occur; other text
        // may contain '$', which commit() rejects.
        const std::string s = m.column == 4 && chance(0.8) ? randomText(6, "0123456789")
                                                          : randomText(4, "aAbBzZ19 -$");
        note("type '" + s + "'");
        QTest::keyClicks(h.editor(), QString::fromStdString(s));
    }

    // Keys for the grid itself while it has the focus.
    void actGridKey(Expected &x)
    {
        // Only while the grid itself has the focus.
        if (QApplication::focusWidget() != h.view.get())
            return;
        const bool tab = chance(0.7);
        note(tab ? "grid-key Tab" : "grid-key Enter");
        QTest::keyClick(h.view.get(), tab ? Qt::Key_Tab : Qt::Key_Return);
        // Tab in the grid moves the editor without storing, while Enter is expected to leave the
        // model as it is.
        if (tab && m.editing) {
            const auto [r, c] = m.next();
            m.moveTo(r, c, false, QString(), x);
        }
    }

    void actCommand(Expected &x, const QString &text)
    {
        static const int ids[] = {kAdd, kInsert, kDelete, kSelectAll};
        int id = ids[size_t(pick(0, 3))];
        // Above 40 entries, half of all commands become Select All or Delete, which keeps the
        // library from growing on and on.
        if (m.count() > 40 && chance(0.5))
            id = chance(0.5) ? kSelectAll : kDelete;
        // A command the model holds disabled is not sent at all.
        const bool enabled = id == kAdd || (id == kInsert && m.row > 0) || (id == kDelete && !m.selection.empty())
            || (id == kSelectAll && m.count() > 0);
        // The model's delete does not store the editor's text, so Delete runs only with unchanged
        // text.
        if (!enabled || (id == kDelete && !textUnchanged()))
            return;
        note("command " + std::to_string(id));
        h.view->onCommand(id);
        switch (id) {
        case kAdd: m.insert(false, text, x); break;
        case kInsert: m.insert(true, text, x); break;
        case kDelete: m.deleteSelection(x); break;
        default:
            // Select All changes only the selection: current cell, anchor and editor stay.
            m.selection.clear();
            for (int r = 1; r <= m.count(); ++r)
                m.selection.push_back(r);
            x.selectionChanged = true;
            break;
        }
    }

    void actTreeMessage(Expected &x, const QString &text)
    {
        // Tree requests change the current cell without storing, so they need unchanged text.
        if (!textUnchanged())
            return;
        const int which = pick(0, 3);
        if (which == 3) {
            // An append from the tree leaves the focus in the view, not in the editor.
            note("tree add");
            SendMessage<WM_VIEW_ADD_WORD>(h.view.get());
            m.insert(false, text, x);
            x.focus = "view";
            return;
        }
        if (m.count() == 0)
            return;
        int row = pick(1, m.count());
        static const int messages[] = {WM_VIEW_SELECT_WORD, WM_VIEW_DELETE_WORD, WM_VIEW_EDIT_WORD};
        static const char *const names[] = {"tree select ", "tree delete ", "tree edit "};
        note(names[which] + std::to_string(row));
        const int target = row;
        messagetest::sendRow(h.view.get(), messages[which], row);
        // Every tree request selects the row first; delete then removes it, and edit moves the
        // focus into the editor.
        m.selectItem(target, x);
        if (which == 1)
            m.deleteSelection(x);
        if (which == 2)
            x.focus = "editor";
    }

    void actScroll()
    {
        QScrollBar *v = h.view->verticalScrollBar(), *hz = h.view->horizontalScrollBar();
        // Any value from 0 to each bar's maximum, both included.
        const int y = pick(0, v->maximum()), xx = pick(0, hz->maximum());
        note("scroll to " + std::to_string(xx) + "," + std::to_string(y));
        setScroll(xx, y);
    }

    void actDrag(Expected &x)
    {
        if (!textUnchanged())
            return;
        const GridGeometry &g = h.grid();
        const int border = pick(1, 4);
        const int edges[] = {g.x2(), g.x3(), g.x4(), g.x5()};
        const QPoint s = h.view->scrollPosition();
        // Presses on either pixel of the border's zone, at any height, in viewport coordinates.
        const QPoint from(edges[border - 1] + pick(0, 1) - s.x(), pick(0, h.viewport()->height() - 1));
        if (!h.viewport()->rect().contains(from))
            return;
        const int d = pick(-70, 70);
        note("drag border " + std::to_string(border) + " by " + std::to_string(d));
        QTest::mousePress(h.viewport(), Qt::LeftButton, {}, from);
        // Moves half way, then the full distance, then releases there.
        QTest::mouseMove(h.viewport(), from + QPoint(d / 2, 3));
        QTest::mouseMove(h.viewport(), from + QPoint(d, 5));
        QTest::mouseRelease(h.viewport(), Qt::LeftButton, {}, from + QPoint(d, 5));
        // After a resize the editor is expected back on its cell with its text.
        if (m.editing)
            m.place(x);
    }

    std::string check(Expected &x, const QString &textBefore)
    {
        std::ostringstream bad;
        CLexicariumView &v = *h.view;
        const EntryList list = h.doc.library().entries();

        // The library, entry by entry; an added entry is the one at its place.
        if (x.addedAt >= 0 && size_t(x.addedAt) < list.size() && size_t(x.addedAt) < m.entries.size()) {
            // Binds the new library item to the added model entry; for a free lesson the model
            // takes the one the view chose.
            ModelEntry &added = m.entries[size_t(x.addedAt)];
            added.item = list[size_t(x.addedAt)];
            if (x.lessonOfAddedIsFree)
                added.lesson = added.item->GetLesson();
        }
        // Compares item identity and every field, and reports only the first mismatch.
        if (list.size() != m.entries.size()) {
            bad << "library has " << list.size() << " entries, expected " << m.entries.size() << "; ";
        } else {
            for (size_t i = 0; i < list.size(); ++i) {
                const CWordItem &item = *list[i];
                const ModelEntry &e = m.entries[i];
                if (&item != e.item || item.word() != e.word || item.phonetic() != e.phonetic
                    || item.meaning() != e.meaning || item.GetLesson() != e.lesson) {
                    bad << "entry " << i + 1 << " is " << escaped(item.word()) << "|" << escaped(item.phonetic())
                        << "|" << escaped(item.meaning()) << ":" << item.GetLesson()
                        << (&item != e.item ? " (another entry)" : "") << ", expected " << escaped(e.word) << "|"
                        << escaped(e.phonetic) << "|" << escaped(e.meaning) << ":" << e.lesson << "; ";
                    break;
                }
            }
        }

        // The invariants of the grid.
        const int n = int(list.size());
        // One row per entry plus the header row.
        if (v.rowCount() != n + 1)
            bad << "rows " << v.rowCount() << " for " << n << " entries; ";
        std::set<int> distinct;
        for (int r : v.selection().ordered()) {
            if (r < 1 || r > n)
                bad << "selected row " << r << " outside 1.." << n << "; ";
            if (!distinct.insert(r).second)
                bad << "row " << r << " selected twice; ";
        }
        // Row and column are zero together or not at all, with the row at most n and the column at
        // most 4.
        if ((v.currentRow() == 0) != (v.currentColumn() == 0) || v.currentRow() < 0 || v.currentRow() > n
            || v.currentColumn() < 0 || v.currentColumn() > 4)
            bad << "current cell " << v.currentRow() << "/" << v.currentColumn() << " invalid; ";
        // The editor is visible exactly while the view is editing.
        if (h.editor()->isHidden() == v.isEditing())
            bad << "editor " << (h.editor()->isHidden() ? "hidden" : "shown") << " while "
                << (v.isEditing() ? "editing" : "not editing") << "; ";
        if (v.isEditing() && v.currentRow() == 0)
            bad << "editing without a current cell; ";

        // The current cell, the selection and the editor as the model has them.
        const std::string selection = selectionDump(v);
        std::vector<std::string> rows;
        for (int r : m.selection)
            rows.push_back(std::to_string(r));
        const std::string modelSelection = "[" + join(rows, " ") + "]";
        if (v.currentRow() != m.row || v.currentColumn() != m.column || v.isEditing() != m.editing)
            bad << "current " << v.currentRow() << "/" << v.currentColumn() << (v.isEditing() ? " editing" : "")
                << ", expected " << m.row << "/" << m.column << (m.editing ? " editing" : "") << "; ";
        if (selection != modelSelection)
            bad << "selection " << selection << ", expected " << modelSelection << "; ";
        if (m.editing && m.row >= 1 && m.row <= n) {
            const std::string where = std::to_string(m.row) + "/" + std::to_string(m.column) + " '";
            const std::string editor = editorDump(v);
            // The editor dump must start with the model's "row/column '", for example "3/2 '".
            if (editor.rfind(where, 0) != 0)
                bad << "editor " << editor << ", expected on " << where << "; ";
            // A fresh placement shows the cell's text, and otherwise the editor keeps the text
            // from before the step, unless typing could change it.
            const QString expectedText = x.placed ? m.placedText : textBefore;
            if (!x.textMayChange && h.editor()->text() != expectedText)
                bad << "editor text '" << str(h.editor()->text()) << "', expected '" << str(expectedText) << "'; ";
            if (x.placed) {
                const QRect cell = h.grid().cellRect(m.row, m.column).translated(-v.scrollPosition());
                // A cell wider than the viewport can never fit, so only a cell that can fit is
                // checked.
                if (cell.width() <= h.viewport()->width() && !h.viewport()->rect().contains(cell))
                    bad << "placed editor's cell out of sight at " << cell.x() << "," << cell.y() << "; ";
            }
        }
        if (x.focus && focusDump(v) != x.focus)
            bad << "focus on " << focusDump(v) << ", expected " << x.focus << "; ";

        // The tree: one node per entry, under the group of the entry's word.
        std::multiset<const CWordItem *> inLibrary(list.begin(), list.end()), inTree;
        // Each node's item must sit under the group its word gives; the multisets also catch
        // missing, extra or duplicate nodes.
        for (const treetest::WordNode &node : treetest::wordNodes(*h.tree->treeModel())) {
            inTree.insert(node.item);
            if (inLibrary.count(node.item) && LibraryTreeModel::groupOf(node.item->word()) != node.group)
                bad << "the node of " << escaped(node.item->word()) << " is filed under group " << node.group << "; ";
        }
        if (inLibrary != inTree)
            bad << "the tree holds " << inTree.size() << " entries, the library " << inLibrary.size()
                << " (or other ones); ";

        // Status reports.
        std::vector<std::pair<int, int>> positions;
        std::vector<int> counts;
        // Reads "WM_STATUS_POSITION row R col C" by its words 2 and 4, and "WM_STATUS_SELECTED N"
        // by word 1.
        for (const QString &line : h.recorder.lines) {
            const QStringList w = line.split(QLatin1Char(' '));
            if (w[0] == QLatin1String("WM_STATUS_POSITION"))
                positions.push_back({w[2].toInt(), w[4].toInt()});
            else if (w[0] == QLatin1String("WM_STATUS_SELECTED"))
                counts.push_back(w[1].toInt());
        }
        if ((x.placed || x.dropped) && positions.empty())
            bad << "no position report; ";
        // Only the last report of a step must match the model; earlier ones may show states the
        // step passed through.
        if (!positions.empty() && positions.back() != std::pair(m.row, m.column))
            bad << "last position report row " << positions.back().first << " col " << positions.back().second << "; ";
        if (x.selectionChanged && counts.empty())
            bad << "no selection report; ";
        if (x.noSelectionReport && !counts.empty())
            bad << "a selection report for a shift click; ";
        if (!counts.empty() && counts.back() != int(m.selection.size()))
            bad << "last selection report " << counts.back() << "; ";

        // Message boxes and the modified flag.
        std::vector<bool> boxes;
        // true marks the invalid-number box, recognised by its exact text; any other box counts as
        // false.
        for (const QString &text : h.boxes.texts)
            boxes.push_back(text == QStringLiteral("数据无效！"));
        if (boxes != x.boxes) {
            bad << "message boxes [";
            for (const QString &text : h.boxes.texts)
                bad << str(text) << " ";
            bad << "], expected " << x.boxes.size() << "; ";
        }
        // Running statistics printed at the end: the total of boxes and the largest library seen.
        m_tally["(message boxes)"] += int(boxes.size());
        m_tally["(most entries)"] = std::max(m_tally["(most entries)"], n);
        if (h.doc.IsModified() != m.modified)
            bad << "modified " << h.doc.IsModified() << ", expected " << m.modified << "; ";

        // The commands' enabled state.
        if (v.isCommandEnabled(kInsert) != (m.row > 0) || v.isCommandEnabled(kDelete) != !m.selection.empty()
            || v.isCommandEnabled(kSelectAll) != (m.count() > 0))
            bad << "commands enabled " << v.isCommandEnabled(kInsert) << v.isCommandEnabled(kDelete)
                << v.isCommandEnabled(kSelectAll) << "; ";
        return bad.str();
    }

    std::mt19937 m_rng;
    std::deque<std::string> m_history;
    std::map<std::string, int> m_tally;
    std::string m_action;
};

uint32_t seedFromEnvironment(uint32_t fallback)
{
    const QByteArray s = qgetenv("LEXICARIUM_GRID_SEED");
    // toUInt gives 0 for text that is not a number, so such a value runs seed 0.
    return s.isEmpty() ? fallback : s.toUInt();
}

int stepsFromEnvironment(int fallback)
{
    const QByteArray s = qgetenv("LEXICARIUM_GRID_STEPS");
    // Text that is not a number gives 0 steps.
    return s.isEmpty() ? fallback : s.toInt();
}

} // namespace

TEST(GridRandomSession, StaysConsistentWithTheEditingRules)
{
    // LEXICARIUM_GRID_SEED and LEXICARIUM_GRID_STEPS replay or lengthen a session.
    const uint32_t seed = seedFromEnvironment(20240611u);
    const int steps = stepsFromEnvironment(4000);
    // Opens 12 random entries and fails at the first step that disagrees, printing the seed, the
    // step and the recent actions so the session can be replayed.
    RandomSession session(seed);
    session.open(12);
    for (int i = 1; i <= steps; ++i) {
        const std::string problem = session.step();
        ASSERT_TRUE(problem.empty()) << "seed " << seed << ", step " << i << ": " << problem
                                     << "\nlast steps:" << session.history();
        if (i % 64 == 0)
            QCoreApplication::processEvents();   // lets the grid paint now and then
    }
    // Stores the seed in the test report as well, beside the printed tally.
    RecordProperty("seed", std::to_string(seed));
    std::cout << "seed " << seed << ": " << session.tally() << "\n";
}
