#pragma once

#include <vector>

#include "print/lineflow.h"

// The texts of one printed entry placed over its lines, the first at line 0, in either layout.
struct PrintedRow
{
    std::vector<LineFlow::Piece> pieces;
    int lines = 1;
};
