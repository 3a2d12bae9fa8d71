#pragma once

#include <QString>

#include "find/findoptions.h"
#include "find/searchtext.h"
#include "find/textreplacer.h"

class LibraryEditor;

// Replace All as the Find Text dialog asks for it: the texts as typed, turned into what
// each field stores, carried out, and told in the words the user reads.
class ReplaceAllRequest
{
public:
    ReplaceAllRequest(const QString &findText, const QString &replaceText, FindOptions options);

    // Replaces every occurrence; returns the message to show: how many were replaced, or
    // why none was.
    QString run(LibraryEditor &editor, EntryList list);
    const TextReplacer::Outcome &outcome() const { return m_outcome; }

    // The search for a text as typed: GBK bytes for words and meanings where GBK holds it,
    // symbols for transcriptions.
    static TextQuery queryFor(const QString &text, FindOptions options);

private:
    QString refusal() const;

    QString m_replaceText;
    TextQuery m_query;
    TextReplacer::Replacement m_replacement;
    TextReplacer::Outcome m_outcome;
};
