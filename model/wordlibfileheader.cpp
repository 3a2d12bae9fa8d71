/*
 * Puts the fixed-width library header into a known state for a new library and reads its lock mark
 * back; SetText keeps every text field terminated.
 */
#include "model/wordlibfileheader.h"

#include <cstring>

CWordLibFileHeader::CWordLibFileHeader()
{
    std::memset(static_cast<void *>(this), 0, sizeof(*this));
}

void CWordLibFileHeader::SetDefaults()
{
    // Zeroing first leaves every field not set below, padding included, empty or zero: word count,
    // author, password and body length.
    std::memset(static_cast<void *>(this), 0, sizeof(*this));
    SetText(m_szFormat, "BINARY");
    m_nVersion = 1;
    SetText(m_szEncrypt, "LOCKED");
    SetText(m_szCategory, "\xD3\xC3\xBB\xA7\xB4\xCA\xBF\xE2");             // 用户词库
    SetText(m_szName, "\xD0\xC2\xBD\xA8\xD3\xC3\xBB\xA7\xB4\xCA\xBF\xE2");   // 新建用户词库
}

bool CWordLibFileHeader::isLocked() const
{
    return std::strcmp(m_szEncrypt, "LOCKED") == 0;
}
