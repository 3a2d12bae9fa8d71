#pragma once

#include <QLineEdit>
#include <QPointer>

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

    // True for the keys that belong to the program's commands, never to the editor.
    bool isProgramAccelerator(const QKeyCombination &key) const;
    // True for the program's keys that the editor leaves to the commands now: all but the
    // paste keys while the clipboard holds text and no entries, which paste into the cell
    // as in any text field.
    bool leavesKeyToProgram(const QKeyEvent *key) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleCellKey(QKeyEvent *event);

    QPointer<QObject> m_view;
    bool m_bPhonetic = false;
};
