/*
 * Compares phonetic codes with symbol text without building the symbol string. symbolOf caches
 * each code's symbol in a table filled on first use. codesSpelling consumes the text one whole
 * symbol per code; equals runs it from position 0 with case, and TextQuery runs it at each
 * candidate.
 */
#include "find/symbolform.h"

#include <array>

#include "find/gbkpattern.h"
#include "model/phoneticsymbols.h"

namespace SymbolForm {

const std::string &symbolOf(unsigned char code)
{
    // Built once, by the lambda on the first call; every later call returns a reference into the
    // same table.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> symbols;
        for (int c = 0; c < 256; ++c)
            symbols[size_t(c)] = PhoneticSymbols::symbolOf((unsigned char)c);
        return symbols;
    }();
    return table[code];
}

bool equals(std::string_view codes, std::string_view symbols)
{
    // npos never equals a size, so a text that is not spelled fails; a spelled text must also use
    // every code.
    return codesSpelling(codes, 0, symbols) == codes.size();
}

bool beginsWith(std::string_view symbols, std::string_view symbol, bool matchCase)
{
    if (symbols.size() < symbol.size())
        return false;
    if (matchCase)
        return symbols.substr(0, symbol.size()) == symbol;
    // UTF-8 bytes of other characters are never ASCII, so folding byte by byte is safe.
    for (size_t i = 0; i < symbol.size(); ++i)
        if (AsciiText::folded(symbols[i]) != AsciiText::folded(symbol[i]))
            return false;
    return true;
}

// Example: for two codes whose symbols are "a" and "b", the text "ab" from the first code uses 2,
// the text "a" uses 1, and "abc" runs out of codes and gives npos.
size_t codesSpelling(std::string_view codes, size_t at, std::string_view symbols, bool matchCase)
{
    size_t used = 0;
    while (!symbols.empty()) {
        if (at + used >= codes.size())
            return std::string_view::npos;
        const std::string &symbol = symbolOf((unsigned char)codes[at + used]);
        // A code with no symbol ends the match, since it can spell nothing.
        if (symbol.empty() || !beginsWith(symbols, symbol, matchCase))
            return std::string_view::npos;
        symbols.remove_prefix(symbol.size());
        ++used;
    }
    return used;
}

} // namespace SymbolForm
