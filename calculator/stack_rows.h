#pragma once

#include <cstddef>
#include <vector>

#include "calculator/calculator.h"

// Renders rows only for a face that shows them: the texts stay in the numbers' own
// buffers, which a move of their digits leaves where they are.
inline std::vector<const char*> rowsOf(const RowsChange& shown, BigNumber* values, int valueCount)
{
    std::vector<const char*> rows;
    if (!shown)
        return rows;
    rows.resize(static_cast<std::size_t>(valueCount));
    for (int i = 0; i < valueCount; ++i)
        rows[static_cast<std::size_t>(i)] = values[i].toText();
    return rows;
}

inline void changeRows(const RowsChange& shown, int removed, const std::vector<const char*>& added)
{
    if (shown)
        shown(removed, added.data(), static_cast<int>(added.size()));
}
