#include "grid/celledit.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

#include "clipboard/wordclipboard.h"
#include "platform/linepasteguard.h"
#include "platform/messages.h"
#include "platform/pastedtext.h"
#include "platform/waitcursorscope.h"
#include "ui/phonetictyping.h"

CCellEdit::CCellEdit(QObject *view, QWidget *parent) : QLineEdit(parent), m_view(view)
{
    setObjectName(QStringLiteral("cellEdit"));
    setFrame(false);
    // A field may be longer than a line edit holds by default; cutting it would change
    // what the user never touched.
    setMaxLength(std::numeric_limits<int>::max());
    // The grid's context menu is the program's; the line edit's own would offer undo and
    // shortcuts that mean whole-entry commands here.
    setContextMenuPolicy(Qt::NoContextMenu);
    setGeometry(0, 0, 100, 25);
    hide();
    LinePasteGuard::guard(this);
    // Typed keys come in as symbols already (see keyPressEvent); this catches codes that
    // arrive otherwise, pasted or from an input method.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_bPhonetic)
            PhoneticTyping::showTypedCodesAsSymbols(*this);
    });
}

bool CCellEdit::differsFromStored() const
{
    return m_storedText && !isShowingStart() && wholeText() != m_storedText();
}

bool CCellEdit::offersUndo() const
{
    return hasFocus() && isUndoAvailable() && differsFromStored();
}

bool CCellEdit::offersRedo() const
{
    return hasFocus() && isRedoAvailable() && !isShowingStart();
}

void CCellEdit::forgetTyping()
{
    const int caret = cursorPosition();
    setText(text());
    setCursorPosition(caret);
}

bool CCellEdit::revert()
{
    if (!differsFromStored())
        return false;
    placePart(m_storedText(), 0);
    end(false);
    return true;
}

void CCellEdit::showText(const QString &text)
{
    m_wholeText = nullptr;
    m_before.clear();
    m_after.clear();
    setReadOnly(false);
    setText(text);
}

void CCellEdit::editText(const QString &text)
{
    placePart(text, int(text.size()));
}

QString CCellEdit::wholeText() const
{
    return m_before.isEmpty() && m_after.isEmpty() ? text() : m_before + text() + m_after;
}

int CCellEdit::wholeCursorPosition() const
{
    return int(m_before.size()) + cursorPosition();
}

int CCellEdit::wholeSelectionStart() const
{
    return hasSelectedText() ? int(m_before.size()) + selectionStart() : -1;
}

void CCellEdit::selectInWhole(int start, int length)
{
    placePart(wholeText(), start);
    setSelection(start - int(m_before.size()), length);
}

// The line edit gets the part of whole around caret, the rest is kept aside.
void CCellEdit::placePart(const QString &whole, int caret)
{
    m_wholeText = nullptr;
    setReadOnly(false);
    if (whole.size() <= kPartCharacters) {
        m_before.clear();
        m_after.clear();
        setText(whole);
        setCursorPosition(caret);
        return;
    }
    const int begin = std::clamp(caret - kPartCharacters / 2, 0, int(whole.size()) - kPartCharacters);
    m_before = whole.left(begin);
    m_after = whole.mid(begin + kPartCharacters);
    setText(whole.mid(begin, kPartCharacters));
    setCursorPosition(caret - begin);
}

// Keys that would leave the edited part move the part instead; false for every other key.
bool CCellEdit::movePart(QKeyEvent *event)
{
    if ((m_before.isEmpty() && m_after.isEmpty()) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool atStart = cursorPosition() == 0 && !hasSelectedText();
    const bool atEnd = cursorPosition() == text().size() && !hasSelectedText();
    switch (event->key()) {
    case Qt::Key_Home:
        if (m_before.isEmpty())
            return false;
        placePart(wholeText(), 0);
        return true;
    case Qt::Key_End:
        if (m_after.isEmpty())
            return false;
        placePart(wholeText(), int(m_before.size() + text().size() + m_after.size()));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        if (!atStart || m_before.isEmpty())
            return false;
        placePart(wholeText(), int(m_before.size()));
        break;
    case Qt::Key_Right:
    case Qt::Key_Delete:
        if (!atEnd || m_after.isEmpty())
            return false;
        placePart(wholeText(), int(m_before.size() + text().size()));
        break;
    default:
        return false;
    }
    QLineEdit::keyPressEvent(event);
    return true;
}

void CCellEdit::showStart(const QString &start, std::function<QString()> wholeText)
{
    setReadOnly(true);
    setText(start);
    m_wholeText = std::move(wholeText);
}

void CCellEdit::loadWholeText()
{
    if (!m_wholeText)
        return;
    const std::function<QString()> load = std::move(m_wholeText);
    m_wholeText = nullptr;
    // The start's characters are the field's own, but for the closing "…".
    const int caret = cursorPosition();
    const bool atEnd = caret >= text().size() - 1;
    const WaitCursorScope wait;
    const QString whole = load();
    placePart(whole, atEnd ? int(whole.size()) : caret);
}

// Keys that move the caret, select or copy leave a long field's start in place.
bool CCellEdit::onlyLooks(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return true;
    default:
        return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll);
    }
}

bool CCellEdit::isProgramAccelerator(const QKeyCombination &key) const
{
    const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
    for (const QAction *action : window()->actions()) {
        if (action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool CCellEdit::leavesKeyToProgram(const QKeyEvent *key) const
{
    if (!isProgramAccelerator(key->keyCombination()))
        return false;
    // Rows of text, as a spreadsheet copies them, are entries: Paste puts them in after the
    // current one.
    return !(key->matches(QKeySequence::Paste) && WordClipboard::offersOnlyText()
             && !PastedText::isRows(WordClipboard::text()));
}

bool CCellEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Declining the override lets the main window's accelerator take the key.
        auto *key = static_cast<QKeyEvent *>(event);
        if (leavesKeyToProgram(key)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab never moves the focus out of the editor: it moves the editor.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CCellEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isShowingStart() && movePart(event))
        return;
    if (handleCellKey(event))
        return;
    // A program key whose command is disabled arrives here: it must not act on the text,
    // and undo has no place in the editor at all.
    if (leavesKeyToProgram(event)) {
        event->accept();
        return;
    }
    if (!onlyLooks(event))
        loadWholeText();
    if (m_bPhonetic && !event->text().isEmpty()) {
        // The code typed goes in as its symbol in one edit, so that the line edit's own
        // undo keeps every step of the typing.
        const QString shown = PhoneticTyping::typedAsSymbols(event->text());
        if (shown != event->text()) {
            QKeyEvent typed(event->type(), event->key(), event->modifiers(), shown, event->isAutoRepeat(),
                            ushort(event->count()));
            QLineEdit::keyPressEvent(&typed);
            event->setAccepted(typed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CCellEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        loadWholeText();
    QLineEdit::inputMethodEvent(event);
}

bool CCellEdit::handleCellKey(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const auto handOnToView = [this](QKeyEvent *key) {
        if (!m_view)
            return false;
        key->accept();
        QCoreApplication::sendEvent(m_view, key);
        return true;
    };
    // One of the editor's own messages, all without payload.
    int (*message)(QObject *) = nullptr;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Typing not stored yet is given up.
        if (!revert())
            return false;
        event->accept();
        return true;
    case Qt::Key_Backspace:
        if (event->modifiers() & Qt::AltModifier)
            return false;
        if (ctrl)
            message = &SendMessage<WM_EDIT_CTRL_BACK>;
        else if (text().isEmpty())
            message = &SendMessage<WM_EDIT_PREV_CELL>;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:   // Shift+Tab is Tab with Shift held, as on the other keys
        message = &SendMessage<WM_EDIT_NEXT_CELL>;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl)
            message = &SendMessage<WM_EDIT_CTRL_ENTER>;
        else
            message = &SendMessage<WM_EDIT_NEXT_CELL>;
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0)
            message = &SendMessage<WM_EDIT_PREV_CELL>;
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size())
            message = &SendMessage<WM_EDIT_NEXT_CELL>;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // With Shift these select entries: the grid's keys, as Ctrl+Home is below.
        if (shift)
            return handOnToView(event);
        if (event->key() == Qt::Key_Up)
            message = &SendMessage<WM_EDIT_CELL_UP>;
        else if (event->key() == Qt::Key_Down)
            message = &SendMessage<WM_EDIT_CELL_DOWN>;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // To the first or last entry: the grid's move. Home and End alone stay here.
        if (ctrl)
            return handOnToView(event);
        break;
    default:
        break;
    }
    if (!message)
        return false;
    event->accept();
    message(m_view);
    return true;
}
