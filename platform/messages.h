#pragma once

#include <QEvent>
#include <QtGlobal>
#include <cstddef>
#include <vector>

class QObject;

// The private messages through which the windows cooperate. Each is delivered at once
// (synchronously) as a QEvent whose type is the message number; wParam and lParam often
// point at the sender's variables, valid only during the call.
constexpr int WM_EDIT_PREV_CELL = 0x7F26;
constexpr int WM_EDIT_NEXT_CELL = 0x7F27;
constexpr int WM_EDIT_CELL_UP = 0x7F28;
constexpr int WM_EDIT_CELL_DOWN = 0x7F29;
constexpr int WM_EDIT_CTRL_ENTER = 0x7F2A;
constexpr int WM_EDIT_CTRL_BACK = 0x7F2B;
constexpr int WM_QUICKFIND_TEXT = 0x7F2C;
constexpr int WM_QUICKFIND_REMEMBER = 0x7F2D;
constexpr int WM_QUICKFIND_SELECT = 0x7F2E;
constexpr int WM_FINDWORD_CLOSED = 0x7F2F;
constexpr int WM_FINDWORD_FIND = 0x7F30;
constexpr int WM_FINDWORD_REPLACE = 0x7F31;
constexpr int WM_FINDWORD_ENABLE_REPLACE = 0x7F32;
constexpr int WM_FINDWORD_DISABLE_REPLACE = 0x7F33;
constexpr int WM_FINDTEXT_CLOSED = 0x7F34;
constexpr int WM_FINDTEXT_FIND = 0x7F35;
constexpr int WM_FINDTEXT_REPLACE = 0x7F36;
constexpr int WM_FINDTEXT_NEXTPOS = 0x7F39;
constexpr int WM_VIEW_SELECT_WORD = 0x7F3A;
constexpr int WM_TREE_REMOVE_WORD = 0x7F3B;
constexpr int WM_TREE_ADD_WORD = 0x7F3C;
constexpr int WM_VIEW_ADD_WORD = 0x7F3E;
constexpr int WM_VIEW_DELETE_WORD = 0x7F3F;
constexpr int WM_VIEW_EDIT_WORD = 0x7F40;
constexpr int WM_TREE_RENAME_ROOT = 0x7F41;
constexpr int WM_STATUS_TOTAL = 0x801B;
constexpr int WM_STATUS_POSITION = 0x801C;
constexpr int WM_STATUS_SELECTED = 0x801D;
constexpr int WM_QUICKFIND_GO = 0x801E;
constexpr int WM_FINDTEXT_FINDNEXT = 0x801F;

// Every message number above, in numeric order, and each one's name.
std::vector<int> allPrivateMessages();
const char *privateMessageName(int message);

class PrivateMessage : public QEvent
{
public:
    PrivateMessage(int message, quintptr wParam, quintptr lParam)
        : QEvent(QEvent::Type(message)), m_wParam(wParam), m_lParam(lParam)
    {
    }
    int message() const { return int(type()); }
    quintptr wParam() const { return m_wParam; }
    quintptr lParam() const { return m_lParam; }

    template <class T>
    T *lParamAs() const { return reinterpret_cast<T *>(m_lParam); }
    template <class T>
    T *wParamAs() const { return reinterpret_cast<T *>(m_wParam); }

    static bool isPrivate(const QEvent *event);

private:
    quintptr m_wParam;
    quintptr m_lParam;
};

// Delivers the message to target and returns when target has handled it. Returns 0,
// like every receiver; a null target receives nothing.
int SendMessage(QObject *target, int message, quintptr wParam = 0, quintptr lParam = 0);

template <class W, class L>
int SendMessage(QObject *target, int message, W *wParam, L *lParam)
{
    return SendMessage(target, message, reinterpret_cast<quintptr>(wParam),
                       reinterpret_cast<quintptr>(lParam));
}

template <class L>
int SendMessage(QObject *target, int message, std::nullptr_t, L *lParam)
{
    return SendMessage(target, message, quintptr(0), reinterpret_cast<quintptr>(lParam));
}

// The application's main window, where most messages go to be relayed.
QObject *mainMessageWindow();
void setMainMessageWindow(QObject *window);
