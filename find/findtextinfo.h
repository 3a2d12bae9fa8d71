#pragma once

#include <QString>

// A Find Text request from the dialog to the grid (find, replace, replace all), and the
// grid's answer to a find: where the next search starts. Fields are 1 word, 2 transcription, 3 meaning; offsets count stored bytes.
struct FindTextInfo
{
    int nItem = 0;
    int nField = 1;
    int nOffset = 0;
    bool bDown = true;
    bool bMatchCase = true;
    bool bWholeWord = false;
    QString strText;
    QString strReplaceText;   // Replace and Replace All only
    int nNextItem = 0;
    int nNextField = 1;
    int nNextOffset = 0;
};
