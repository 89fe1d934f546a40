// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace lumora::database {

// The name and the six line statements of one code.
struct HexagramRecord
{
    std::string name;
    // [0] the bottom line (初爻爻辞) … [5] the top line (上爻爻辞), as the code
    // counts them. In the shipped file a statement is the line text, "\n",
    // then its small image (象曰：…).
    std::array<std::string, 6> statements;

    // Line 1 (bottom) … 6; the empty text for another line number.
    const std::string& statement(int line) const;

    bool operator==(const HexagramRecord&) const = default;
};

} // namespace lumora::database
