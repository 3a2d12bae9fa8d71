#pragma once

#include <initializer_list>

class QRadioButton;

// Keeps the Tab key's stop of a group of radio buttons on the checked one, as the platform's
// dialogs do: Tab and Shift+Tab enter the group on the checked button, and the arrow keys
// move among the buttons. The unchecked ones can still be clicked.
namespace RadioTabStop {

void attach(std::initializer_list<QRadioButton *> group);

} // namespace RadioTabStop
