/*
 * Sorts pasted text into one field or table rows, and flattens it to one line, by scanning for
 * tabs, CRs and LFs. Both checks drop trailing line breaks first, so a single spreadsheet cell
 * with its line break counts as one field.
 */
#include "platform/pastedtext.h"

#include <algorithm>

namespace PastedText {

namespace {

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isSeparator(QChar c)
{
    return c == u'\t' || isBreak(c);
}

} // namespace

QString withoutTrailingBreaks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && isBreak(text[end - 1]))
        --end;
    return text.left(end);
}

bool isRows(const QString &text)
{
    const QString body = withoutTrailingBreaks(text);
    return std::any_of(body.cbegin(), body.cend(), isSeparator);
}

QString asOneLine(const QString &text)
{
    const QString body = withoutTrailingBreaks(text);
    QString line;
    line.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (!isSeparator(body[i])) {
            line += body[i];
            continue;
        }
        // A run such as "a\t\r\nb" becomes "a b": one space is written, then the loop skips the
        // rest of the run.
        line += u' ';
        while (i + 1 < body.size() && isSeparator(body[i + 1]))
            ++i;
    }
    return line;
}

} // namespace PastedText
