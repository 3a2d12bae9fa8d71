/*
 * Maps each private window message to where the main window relays it. It scans a fixed table in
 * order, and the first matching entry decides; any message the table lacks is reported as not
 * meant for the main window.
 */
#include "app/messagerelay.h"

#include "platform/messages.h"

namespace {

struct RelayRule
{
    int message;
    MessageRoute route;
};

const RelayRule kRelayTable[] = {
    {WM_QUICKFIND_REMEMBER, MessageRoute::Frame},
    {WM_FINDWORD_CLOSED, MessageRoute::RightPane},
    {WM_FINDWORD_FIND, MessageRoute::RightPane},
    {WM_FINDWORD_REPLACE, MessageRoute::RightPane},
    {WM_FINDTEXT_CLOSED, MessageRoute::RightPane},
    {WM_FINDTEXT_FIND, MessageRoute::RightPane},
    {WM_FINDTEXT_REPLACE, MessageRoute::RightPane},
    {WM_VIEW_SELECT_WORD, MessageRoute::RightPane},
    {WM_TREE_REMOVE_WORD, MessageRoute::LeftPane},
    {WM_TREE_ADD_WORD, MessageRoute::LeftPane},
    {WM_VIEW_ADD_WORD, MessageRoute::RightPane},
    {WM_VIEW_DELETE_WORD, MessageRoute::RightPane},
    {WM_VIEW_EDIT_WORD, MessageRoute::RightPane},
    {WM_TREE_RENAME_ROOT, MessageRoute::LeftPane},
    {WM_STATUS_TOTAL, MessageRoute::Frame},
    {WM_STATUS_POSITION, MessageRoute::Frame},
    {WM_STATUS_SELECTED, MessageRoute::Frame},
    {WM_QUICKFIND_GO, MessageRoute::Frame},
};

} // namespace

MessageRoute routeOf(int message)
{
    // A linear scan, so table order only matters if a message were listed twice, since the first
    // match returns.
    for (const RelayRule &rule : kRelayTable) {
        if (rule.message == message)
            return rule.route;
    }
    return MessageRoute::NotForFrame;
}
