#pragma once

// How Find Text and Replace All compare: with the case of ASCII letters or without it, and
// anywhere or only where the occurrence touches no ASCII letter or digit on either side.
struct FindOptions
{
    bool matchCase = true;
    bool wholeWord = false;
};
