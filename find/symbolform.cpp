#include "find/symbolform.h"

#include <array>

#include "model/phoneticsymbols.h"

namespace SymbolForm {

const std::string &symbolOf(unsigned char code)
{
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
    return codesSpelling(codes, 0, symbols) == codes.size();
}

size_t codesSpelling(std::string_view codes, size_t at, std::string_view symbols)
{
    size_t used = 0;
    while (!symbols.empty()) {
        if (at + used >= codes.size())
            return std::string_view::npos;
        const std::string &symbol = symbolOf((unsigned char)codes[at + used]);
        if (symbol.empty() || symbols.substr(0, symbol.size()) != symbol)
            return std::string_view::npos;
        symbols.remove_prefix(symbol.size());
        ++used;
    }
    return used;
}

} // namespace SymbolForm
