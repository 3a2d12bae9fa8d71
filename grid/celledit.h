#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>

// The in-place editor that lies over the current cell. Keys that move between cells become
// messages to its view; the program's accelerators go past it to the main window.
class CCellEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int IDC_CELL_EDIT = 32708;

    // view: the window that receives the cell-movement messages.
    explicit CCellEdit(QObject *view, QWidget *parent);

    // While set, the codes of the phonetic font show as their symbols as they are typed.
    void setPhoneticInput(bool phonetic) { m_bPhonetic = phonetic; }

    // A field longer than this many bytes is shown by its start until it is edited.
    static constexpr size_t kWholeTextBytes = 64 * 1024;

    // Shows text, the whole of the field, for editing.
    void showText(const QString &text);
    // Shows the start of a long field, read-only, until the user edits it: the first key,
    // paste or input-method text that would change it asks wholeText for the field first.
    // Laying out megabytes of text for a glance at a cell would hold the window up.
    void showStart(const QString &start, std::function<QString()> wholeText);
    bool isShowingStart() const { return bool(m_wholeText); }
    // Takes the whole field in place of its start, the caret where it was (at the end when it
    // was on the "…"); nothing when the whole field is already here.
    void loadWholeText();

    // A field longer than this many characters is edited a part at a time: the line edit
    // holds the part around the caret and lays out only that, and the part moves when the
    // caret goes past its ends. The text around it is kept as it is.
    static constexpr int kPartCharacters = 16 * 1024;
    // Edits text, the caret at its end.
    void editText(const QString &text);
    // The field's text with the parts before and after the edited one.
    QString wholeText() const;
    int wholeCursorPosition() const;
    // Where the selection starts in the whole text; -1 without a selection.
    int wholeSelectionStart() const;
    // Selects length characters from start of the whole text.
    void selectInWhole(int start, int length);

    // What the field stores, as the editor shows it: Escape puts it back, and the editor's
    // own undo and redo serve only while the text differs from it (see offersUndo).
    void setStoredText(std::function<QString()> storedText) { m_storedText = std::move(storedText); }
    bool differsFromStored() const;
    // Whether undo and redo act on the typing in the editor rather than on the library:
    // while the editor has the focus and its text differs from the field, or, for redo,
    // while typing undone here can be done again.
    bool offersUndo() const;
    bool offersRedo() const;
    // Puts the stored text back; false when there was nothing to put back.
    bool revert();
    // The text shown was just stored: the typing that led to it is no longer the editor's
    // to undo, but the library's.
    void forgetTyping();

    // True for the keys that belong to the program's commands, never to the editor.
    bool isProgramAccelerator(const QKeyCombination &key) const;
    // True for the program's keys that the editor leaves to the commands now: all but the
    // paste keys while the clipboard holds the text of one field and no entries, which
    // paste into the cell as in any text field.
    bool leavesKeyToProgram(const QKeyEvent *key) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool handleCellKey(QKeyEvent *event);
    void placePart(const QString &whole, int caret);
    bool movePart(QKeyEvent *event);
    static bool onlyLooks(const QKeyEvent *key);

    QPointer<QObject> m_view;
    bool m_bPhonetic = false;
    std::function<QString()> m_wholeText;   // set while only the start is shown
    std::function<QString()> m_storedText;
    QString m_before;   // the field's text before and after the part being edited
    QString m_after;
};
