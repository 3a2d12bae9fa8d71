#pragma once

#include <QString>

// The word-list reader writes its report and its reasons for refusing a file in English, for
// the command-line tool as much as for the window. The window shows them through here: on a
// Chinese desktop each line is matched against the reader's phrases (file names, places,
// numbers and quoted text kept as they are) and worded in Chinese; on any other desktop the
// text is shown as the reader wrote it. A phrase that matches none is shown as it is.
namespace ImportReportTexts {

// A whole report or one refusal ("words.csv:3:7: ..."); source is the file's name as the
// reader was given it.
QString translate(const QString &text, const QString &source);
// The same, into Chinese whatever the desktop (the window uses translate()).
QString toChinese(const QString &text, const QString &source);

} // namespace ImportReportTexts
