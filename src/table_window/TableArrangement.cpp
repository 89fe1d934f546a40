// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_window/TableArrangement.h"

#include "model/Trigrams.h"

namespace lumora::table_window {

model::HexagramCode trigramTableCode(int row, int column)
{
    if (row < 0 || row > 7 || column < 0 || column > 7)
        return {};
    return model::HexagramCode::fromTrigrams(model::kEarlierHeavenTrigrams[std::size_t(column)],
                                             model::kEarlierHeavenTrigrams[std::size_t(row)]);
}

} // namespace lumora::table_window
