#pragma once

class QLineEdit;

// Typing a transcription: every phonetic-font code typed into the edit ("5welkEm") shows as
// its symbol ("ˈwelkəm") at once, one character for one, so the caret stays where it was.
namespace PhoneticTyping {

void showTypedCodesAsSymbols(QLineEdit &edit);
// From now on, after every change the user makes.
void attach(QLineEdit &edit);

} // namespace PhoneticTyping
