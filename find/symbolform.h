#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Transcriptions compared and searched in the form people read them, without building it:
// each stored code shows as one symbol, so a position in the codes is a position in the
// symbols. Symbol texts are UTF-8. Standard library only.
namespace SymbolForm {

// The symbol of one code, from a table made once.
const std::string &symbolOf(unsigned char code);

// True when codes show exactly as symbols.
bool equals(std::string_view codes, std::string_view symbols);

// How many codes from position at on show exactly as symbols, whole symbols only; npos
// when the codes there do not spell it. An empty text spells zero codes anywhere. Without
// matchCase, ASCII letters compare without their case.
size_t codesSpelling(std::string_view codes, size_t at, std::string_view symbols, bool matchCase = true);

// True when the symbols begin with the symbol.
bool beginsWith(std::string_view symbols, std::string_view symbol, bool matchCase);

} // namespace SymbolForm
