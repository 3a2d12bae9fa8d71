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
    // Takes the whole field in place of its start, the caret at its end; nothing when the
    // whole field is already here.
    void loadWholeText();

    // True for the keys that belong to the program's commands, never to the editor.
    bool isProgramAccelerator(const QKeyCombination &key) const;
    // True for the program's keys that the editor leaves to the commands now: all but the
    // paste keys while the clipboard holds text and no entries, which paste into the cell
    // as in any text field.
    bool leavesKeyToProgram(const QKeyEvent *key) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool handleCellKey(QKeyEvent *event);
    static bool onlyLooks(const QKeyEvent *key);

    QPointer<QObject> m_view;
    bool m_bPhonetic = false;
    std::function<QString()> m_wholeText;   // set while only the start is shown
};
