#pragma once

// A word grid on its own window for editing tests: a library, a view on it, a recorder
// standing in for the main window, recorded message boxes, and a small script language
// that drives the view with real mouse and key events. State is read back as short text.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/librarybuilder.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/messages.h"
#include "print/printcontroller.h"
#include "support/boxrecorder.h"
#include "support/messagerecorder.h"
#include "support/messagetable.h"
#include "support/treenodes.h"
#include "views/celledit.h"
#include "views/leftview.h"
#include "views/lexicariumview.h"

namespace gridtest {

struct Entry
{
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
};

// Entries "w1".."wN" with transcriptions "p1".., meanings "m1".. and lesson = position.
inline std::vector<Entry> numbered(int count)
{
    std::vector<Entry> out;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        out.push_back({"w" + n, "p" + n, "m" + n, uint16_t(i)});
    }
    return out;
}

// Printable ASCII as it is, every other byte as \xHH.
inline std::string escaped(std::string_view bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

inline std::string str(const QString &s) { return s.toStdString(); }

inline std::string join(const std::vector<std::string> &parts, const char *sep)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? sep : "") + parts[i];
    return out;
}

// The rectangle a cell editor takes over a cell, in viewport coordinates.
inline QRect editorRectFor(const GridGeometry &g, int row, int column, QPoint scroll)
{
    const QRect cell = g.cellRect(row, column);
    return QRect(cell.left() - scroll.x() + 2, cell.top() - scroll.y() + 2, cell.width() - 4,
                 g.m_nRowHeight - 4);
}

// Where a grid's editor is: "R/C 'text'" when it lies exactly over a cell, "hidden" when hidden.
inline std::string editorDump(const CLexicariumView &view)
{
    const QLineEdit *editor = view.cellEditor();
    if (editor->isHidden())
        return "hidden";
    const GridGeometry &grid = view.gridGeometry();
    const QPoint scroll = view.scrollPosition();
    const QRect at = editor->geometry();
    std::string where;
    const int row = (at.top() - 2 + scroll.y()) / std::max(1, grid.m_nRowHeight);
    for (int column = 1; column <= 4 && where.empty(); ++column) {
        if (editorRectFor(grid, row, column, scroll) == at)
            where = std::to_string(row) + "/" + std::to_string(column);
    }
    if (where.empty()) {
        std::ostringstream o;
        o << "off-cell(" << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << ")";
        where = o.str();
    }
    return where + " '" + str(editor->text()) + "'";
}

// Which of the grid's widgets has the keyboard focus.
inline std::string focusDump(const CLexicariumView &view)
{
    const QWidget *w = QApplication::focusWidget();
    return w == view.cellEditor() ? "editor" : w == &view ? "view" : w ? "other" : "none";
}

inline std::string selectionDump(const CLexicariumView &view)
{
    std::vector<std::string> rows;
    for (int row : view.selection().ordered())
        rows.push_back(std::to_string(row));
    return "[" + join(rows, " ") + "]";
}

// "word:lesson" for each entry, or every field when full.
inline std::string entriesDump(const CLexicariumDoc &doc, bool full = false)
{
    std::vector<std::string> out;
    for (const auto &item : doc.library().entries()) {
        std::string e = escaped(item->word());
        if (full)
            e += "|" + escaped(item->phonetic()) + "|" + escaped(item->meaning());
        out.push_back(e + ":" + std::to_string(item->GetLesson()));
    }
    return out.empty() ? "-" : join(out, " ");
}

class GridHarness
{
public:
    GridHarness() = default;
    GridHarness(const GridHarness &) = delete;
    GridHarness &operator=(const GridHarness &) = delete;

    // Fills the library, shows the grid at 600x300 as the active window, and starts it up.
    void open(const std::vector<Entry> &entries, QSize size = QSize(600, 300))
    {
        LibraryBuilder builder(doc);
        for (const Entry &e : entries)
            builder.add(e.word, e.phonetic, e.meaning, e.lesson);
        view = std::make_unique<CLexicariumView>(&doc);
        print = std::make_unique<PrintController>(&doc, view.get());
        view->resize(size);
        view->show();
        QApplication::setActiveWindow(view.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->OnInitialUpdate();
        print->OnInitialUpdate();
        // The tree is made after the grid here, the other way round from the main window:
        // what either hears must not depend on the order.
        tree = std::make_unique<CLeftView>(&doc);
        tree->OnInitialUpdate();
        view->setFocus(Qt::OtherFocusReason);
        mark();
    }

    QWidget *viewport() const { return view->viewport(); }
    CCellEdit *editor() const { return view->cellEditor(); }
    const GridGeometry &grid() const { return view->gridGeometry(); }
    int entryCount() const { return int(doc.library().entries().size()); }
    const CWordItem *item(int row) const { return doc.library().entries().at(size_t(row - 1)); }

    // Forgets what was recorded so far: what follows is the part under test.
    void mark()
    {
        recorder.lines.clear();
        boxes.texts.clear();
        commandNotes.clear();
        doc.SetModifiedFlag(false);
        treeBefore = tree ? treetest::wordNodes(*tree->treeModel()) : std::vector<treetest::WordNode>();
    }

    // A left click at a point of the grid in logical (scrolled) coordinates.
    void clickLogical(QPoint logical, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at = logical - view->scrollPosition();
        EXPECT_TRUE(viewport()->rect().contains(at)) << "click outside the window at " << at.x() << "," << at.y();
        QTest::mouseClick(viewport(), Qt::LeftButton, mods, at);
    }

    // The middle of a cell; column 0 is the number cell.
    QPoint cellCenter(int row, int column) const
    {
        const QRect r = column == 0 ? grid().numberRect(row) : grid().cellRect(row, column);
        return r.center();
    }

    void clickCell(int row, int column, Qt::KeyboardModifiers mods = {})
    {
        clickLogical(cellCenter(row, column), mods);
    }

    // Puts the focus into the editor the way a user does: a click near its right end.
    void focusEditor()
    {
        ASSERT_FALSE(editor()->isHidden());
        QTest::mouseClick(editor(), Qt::LeftButton, {}, QPoint(editor()->width() - 2, editor()->height() / 2));
    }

    QWidget *keyTarget() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w : view.get();
    }

    // Runs a script of steps separated by ";":
    //   click R C | ctrl R C | shift R C   left click on a cell (C 0 is the number cell)
    //   header | right R | below           the header, right of the grid on row R, under the last entry
    //   edit                               click into the editor
    //   focus view                         give the grid itself the focus
    //   type TEXT                          type into the focused widget
    //   input TEXT                         text from an input method, for the focused widget
    //   key KEYS                           one key with modifiers, as "Ctrl+Return"
    //   cmd ID                             the grid command, when it is enabled
    //   msg HEX ROW                        a private message with a row, sent to the grid
    //   mark                               start recording afresh
    void run(const std::string &script)
    {
        std::stringstream all(script);
        std::string step;
        while (std::getline(all, step, ';')) {
            while (!step.empty() && step.front() == ' ')
                step.erase(step.begin());
            while (!step.empty() && step.back() == ' ')
                step.pop_back();
            if (!step.empty())
                runStep(step);
        }
    }

    void runStep(const std::string &step)
    {
        std::stringstream in(step);
        std::string verb;
        in >> verb;
        if (verb == "click" || verb == "ctrl" || verb == "shift") {
            int row = 0, column = 0;
            in >> row >> column;
            const Qt::KeyboardModifiers mods = verb == "ctrl" ? Qt::ControlModifier
                : verb == "shift" ? Qt::ShiftModifier : Qt::NoModifier;
            clickCell(row, column, mods);
        } else if (verb == "header") {
            clickLogical(QPoint(grid().x1() + 20, grid().m_nRowHeight / 2));
        } else if (verb == "right") {
            int row = 0;
            in >> row;
            clickLogical(QPoint(grid().x5() + 20, row * grid().m_nRowHeight + grid().m_nRowHeight / 2));
        } else if (verb == "below") {
            clickLogical(QPoint(grid().x1() + 20, (entryCount() + 1) * grid().m_nRowHeight + 5));
        } else if (verb == "edit") {
            focusEditor();
        } else if (verb == "focus") {
            view->setFocus(Qt::OtherFocusReason);
        } else if (verb == "type") {
            const std::string text = step.size() > 5 ? step.substr(5) : std::string();
            QTest::keyClicks(keyTarget(), QString::fromStdString(text));
        } else if (verb == "input") {
            // Text that arrives from an input method rather than from single keys.
            QInputMethodEvent event;
            event.setCommitString(QString::fromStdString(step.substr(6)));
            QApplication::sendEvent(keyTarget(), &event);
        } else if (verb == "key") {
            std::string keys;
            in >> keys;
            const QKeyCombination combo = QKeySequence(QString::fromStdString(keys))[0];
            ASSERT_NE(combo.key(), Qt::Key_unknown) << keys;
            QTest::keyClick(keyTarget(), combo.key(), combo.keyboardModifiers());
        } else if (verb == "cmd") {
            int id = 0;
            in >> id;
            if (view->isCommandEnabled(id))
                view->onCommand(id);
            else
                commandNotes.push_back(std::to_string(id) + " disabled");
        } else if (verb == "msg") {
            std::string hex;
            int row = 0;
            in >> hex >> row;
            messagetest::sendRow(view.get(), std::stoi(hex, nullptr, 16), row);
        } else if (verb == "mark") {
            mark();
        } else {
            ADD_FAILURE() << "unknown step: " << step;
        }
    }

    std::string editorDump() const { return gridtest::editorDump(*view); }
    std::string focusDump() const { return gridtest::focusDump(*view); }
    std::string selectionDump() const { return gridtest::selectionDump(*view); }
    std::string entriesDump(bool full = false) const { return gridtest::entriesDump(doc, full); }

    // The tree's word nodes that went and came since mark(); status messages grouped by
    // kind, each kind in order.
    std::string messagesDump() const
    {
        std::vector<std::string> position, selected, other;
        for (const QString &line : recorder.lines) {
            if (line.startsWith(QLatin1String("WM_STATUS_POSITION ")))
                position.push_back(str(line.mid(19)));
            else if (line.startsWith(QLatin1String("WM_STATUS_SELECTED ")))
                selected.push_back(str(line.mid(19)));
            else if (!line.startsWith(QLatin1String("WM_STATUS_TOTAL")))
                other.push_back(str(line));
        }
        std::string out = "tree " + treetest::nodeChanges(treeBefore, treetest::wordNodes(*tree->treeModel()));
        out += "\nstatus pos " + (position.empty() ? "-" : join(position, ", "));
        out += " | sel " + (selected.empty() ? "-" : join(selected, ", "));
        if (!other.empty())
            out += "\nother " + join(other, ", ");
        return out;
    }

    // Message boxes: the invalid-number box as its text, other refusals by what they name.
    std::string boxesDump() const
    {
        std::vector<std::string> out;
        for (const QString &text : boxes.texts)
            out.push_back(describeBox(text));
        return out.empty() ? "-" : join(out, ", ");
    }

    static std::string describeBox(const QString &text)
    {
        if (text == QStringLiteral("数据无效！"))
            return "数据无效！";
        std::vector<std::string> named;
        for (const char *field : {"单词", "音标", "词义", "课号"})
            if (text.contains(QString::fromUtf8(field)))
                named.push_back(field);
        if (text.contains(QLatin1Char('$')))
            named.push_back("$");
        return "refused(" + join(named, ",") + ")";
    }

    // The document's flag, which its title shows with a "*".
    std::string modifiedDump() const
    {
        const bool marked = !doc.GetTitle().empty() && doc.GetTitle().back() == '*';
        if (marked != doc.IsModified())
            return std::string("flag ") + (doc.IsModified() ? "1" : "0") + " but title " + doc.GetTitle();
        return doc.IsModified() ? "1" : "0";
    }

    // The whole state after a script, as compared by the table tests.
    std::string dump(bool fullEntries = false) const
    {
        std::string out = "cur " + std::to_string(view->currentRow()) + "/" + std::to_string(view->currentColumn());
        out += view->isEditing() ? " editing" : " idle";
        out += " sel " + selectionDump();
        out += " editor " + editorDump();
        out += " focus " + focusDump();
        out += "\nentries " + entriesDump(fullEntries);
        out += "\n" + messagesDump();
        out += "\nboxes " + boxesDump();
        out += "\nmodified " + modifiedDump();
        if (!commandNotes.empty())
            out += "\ncommands " + join(commandNotes, ", ");
        return out;
    }

    MessageRecorder recorder;
    BoxRecorder boxes;
    CLexicariumDoc doc;
    std::unique_ptr<CLexicariumView> view;
    std::unique_ptr<PrintController> print;
    std::unique_ptr<CLeftView> tree;
    std::vector<treetest::WordNode> treeBefore;
    std::vector<std::string> commandNotes;
};

} // namespace gridtest
