#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one place where library text (GBK bytes) meets Qt's Unicode strings.
namespace TextCodec {

// Every byte that is not part of a GBK character, a lead byte at the very end included,
// becomes U+FFFD.
QString fromGbk(std::string_view bytes);
QString fromGbk(const char *bytes, qsizetype size);

// False when GBK cannot encode the text; out is then left unchanged.
bool toGbk(const QString &text, std::string *out);
// True when text, decoded from gbk, encodes back to exactly those bytes: the bytes were
// GBK through and through.
bool encodesExactly(const QString &text, std::string_view gbk);

// One of the program's own texts, written in the source as UTF-8, in GBK for the library's
// side: header templates, footer texts. They are all GBK text.
std::string programText(const char *utf8);

} // namespace TextCodec
