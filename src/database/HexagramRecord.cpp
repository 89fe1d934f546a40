// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramRecord.h"

namespace lumora::database {

const std::string& HexagramRecord::statement(int line) const
{
    static const std::string none;
    return line >= 1 && line <= 6 ? statements[static_cast<std::size_t>(line - 1)] : none;
}

} // namespace lumora::database
