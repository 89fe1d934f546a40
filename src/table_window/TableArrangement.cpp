#include "table_window/TableArrangement.h"

namespace lumora::table_window {

std::string trigramTableCode(int row, int column)
{
    if (row < 0 || row > 7 || column < 0 || column > 7)
        return {};
    // Bottom line first: the lower trigram, then the upper.
    return std::string(kEarlierHeavenTrigrams[std::size_t(column)]) +
           kEarlierHeavenTrigrams[std::size_t(row)];
}

} // namespace lumora::table_window
