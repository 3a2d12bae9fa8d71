#pragma once

#include <string>

#include "print/logfont.h"

// How a library is printed: margins in tenths of a millimetre from the paper's edge, line
// spacing in printer pixels, the header and footer and their templates, the fields printed,
// and five fonts. New and Open start from the settings the user last chose in page setup
// (PrintSettingsStore). Templates are GBK, as the library's texts.
struct PrintSettings
{
    // 列表: each entry's fields one after the other on its line; 表格: aligned columns under
    // a header row repeated on every page.
    enum class Layout { List, Table };

    int m_nLeftMargin = 100;
    int m_nRightMargin = 100;
    int m_nTopMargin = 100;
    int m_nBottomMargin = 100;
    int m_nLineSpacing = 20;
    bool m_bPrintHeader = true;
    bool m_bPrintFooter = true;
    std::string m_strHeader;
    std::string m_strFooter;
    bool m_bPrintNumber = true;
    bool m_bPrintWord = true;
    bool m_bPrintPhonetic = true;
    bool m_bPrintMeaning = true;
    bool m_bPrintLesson = false;
    bool m_bMirrorHeader = false;
    Layout m_layout = Layout::List;
    bool m_bTableRules = true;   // 表格线: thin rules between the table's rows
    LogFont m_lfWord;
    LogFont m_lfPhonetic;
    LogFont m_lfText;
    LogFont m_lfHeader;
    LogFont m_lfFooter;

    // The built-in settings; transcriptions print in phoneticFamily, a family with every symbol.
    static PrintSettings defaults(const char *phoneticFamily);
};
