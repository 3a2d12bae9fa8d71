#pragma once

class QLineEdit;
class QString;

// Typing a transcription: every phonetic-font code typed into the edit ("5welkEm") shows as
// its symbol ("ˈwelkəm") at once, one character for one, so the caret stays where it was.
namespace PhoneticTyping {

void showTypedCodesAsSymbols(QLineEdit &edit);
// The text of a key as it goes into a transcription: codes as their symbols.
QString typedAsSymbols(const QString &typed);
// From now on, after every change the user makes.
void attach(QLineEdit &edit);

} // namespace PhoneticTyping
