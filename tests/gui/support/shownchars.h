#pragma once

#include <QString>
#include <string>

// Text with its tabs and line breaks made visible: <TAB>, <CR> and <LF>.
inline std::string shown(const QString &text)
{
    std::string out;
    for (QChar c : text)
        out += c == u'\t' ? std::string("<TAB>") : c == u'\r' ? std::string("<CR>") : c == u'\n' ? std::string("<LF>")
                                                                                               : QString(c).toStdString();
    return out;
}
