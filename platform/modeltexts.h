#pragma once

#include <QString>
#include <string>

class CLexicariumDoc;

// The model knows no Qt and writes its messages, undo step names and the untitled name in
// Chinese. They reach the user through here: each text is matched against the model's
// messages (with their numbers, names and paths as %1, %2...) and shown in the window's
// language. A text that matches none is shown as it is.
namespace ModelTexts {

QString translate(const std::string &text);
QString translate(const QString &text);
// The document's title, with the name of a library not saved yet in the window's language.
QString documentTitle(const CLexicariumDoc &doc);

} // namespace ModelTexts
