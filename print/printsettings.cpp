/*
 * Builds the built-in print settings: both templates pass through TextCodec::programText, and five
 * fonts are made, of which only the transcription font's family comes from the caller; margins,
 * spacing and switches keep the struct's own initial values.
 */
#include "print/printsettings.h"

#include "platform/textcodec.h"

PrintSettings PrintSettings::defaults(const char *phoneticFamily)
{
    PrintSettings s;
    s.m_strHeader = TextCodec::programText("#LibType# #LibName# [单词总数：#WordsTotal#]");
    s.m_strFooter = TextCodec::programText("#SoftDesc##SoftName##Copyright#  #Date# #Time#");
    s.m_lfWord = LogFont::make(110, 700, "Times New Roman");
    s.m_lfPhonetic = LogFont::make(110, 400, phoneticFamily);
    s.m_lfText = LogFont::make(110, 400, "宋体");
    s.m_lfHeader = LogFont::make(100, 700, "宋体");
    s.m_lfFooter = LogFont::make(100, 400, "宋体");
    return s;
}
