#include "platform/messages.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

struct NamedMessage { int number; const char *name; };

const NamedMessage kMessages[] = {
    {WM_EDIT_PREV_CELL, "WM_EDIT_PREV_CELL"},
    {WM_EDIT_NEXT_CELL, "WM_EDIT_NEXT_CELL"},
    {WM_EDIT_CELL_UP, "WM_EDIT_CELL_UP"},
    {WM_EDIT_CELL_DOWN, "WM_EDIT_CELL_DOWN"},
    {WM_EDIT_CTRL_ENTER, "WM_EDIT_CTRL_ENTER"},
    {WM_EDIT_CTRL_BACK, "WM_EDIT_CTRL_BACK"},
    {WM_QUICKFIND_TEXT, "WM_QUICKFIND_TEXT"},
    {WM_QUICKFIND_REMEMBER, "WM_QUICKFIND_REMEMBER"},
    {WM_QUICKFIND_SELECT, "WM_QUICKFIND_SELECT"},
    {WM_FINDWORD_CLOSED, "WM_FINDWORD_CLOSED"},
    {WM_FINDWORD_FIND, "WM_FINDWORD_FIND"},
    {WM_FINDWORD_REPLACE, "WM_FINDWORD_REPLACE"},
    {WM_FINDWORD_ENABLE_REPLACE, "WM_FINDWORD_ENABLE_REPLACE"},
    {WM_FINDWORD_DISABLE_REPLACE, "WM_FINDWORD_DISABLE_REPLACE"},
    {WM_FINDTEXT_CLOSED, "WM_FINDTEXT_CLOSED"},
    {WM_FINDTEXT_FIND, "WM_FINDTEXT_FIND"},
    {WM_FINDTEXT_REPLACE, "WM_FINDTEXT_REPLACE"},
    {WM_FINDTEXT_NEXTPOS, "WM_FINDTEXT_NEXTPOS"},
    {WM_VIEW_SELECT_WORD, "WM_VIEW_SELECT_WORD"},
    {WM_TREE_REMOVE_WORD, "WM_TREE_REMOVE_WORD"},
    {WM_TREE_ADD_WORD, "WM_TREE_ADD_WORD"},
    {WM_VIEW_ADD_WORD, "WM_VIEW_ADD_WORD"},
    {WM_VIEW_DELETE_WORD, "WM_VIEW_DELETE_WORD"},
    {WM_VIEW_EDIT_WORD, "WM_VIEW_EDIT_WORD"},
    {WM_TREE_RENAME_ROOT, "WM_TREE_RENAME_ROOT"},
    {WM_STATUS_TOTAL, "WM_STATUS_TOTAL"},
    {WM_STATUS_POSITION, "WM_STATUS_POSITION"},
    {WM_STATUS_SELECTED, "WM_STATUS_SELECTED"},
    {WM_QUICKFIND_GO, "WM_QUICKFIND_GO"},
    {WM_FINDTEXT_FINDNEXT, "WM_FINDTEXT_FINDNEXT"},
};

QPointer<QObject> &mainWindowSlot()
{
    static QPointer<QObject> window;
    return window;
}

} // namespace

std::vector<int> allPrivateMessages()
{
    std::vector<int> numbers;
    for (const NamedMessage &m : kMessages)
        numbers.push_back(m.number);
    return numbers;
}

const char *privateMessageName(int message)
{
    for (const NamedMessage &m : kMessages) {
        if (m.number == message)
            return m.name;
    }
    return nullptr;
}

bool PrivateMessage::isPrivate(const QEvent *event)
{
    return privateMessageName(int(event->type())) != nullptr;
}

int SendMessage(QObject *target, int message, quintptr wParam, quintptr lParam)
{
    if (!target)
        return 0;
    PrivateMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return 0;
}

QObject *mainMessageWindow()
{
    return mainWindowSlot();
}

void setMainMessageWindow(QObject *window)
{
    mainWindowSlot() = window;
}
