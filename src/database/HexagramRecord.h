#pragma once

#include <array>
#include <string>

namespace lumora::database {

// The name and the six line statements of one code, top line first.
struct HexagramRecord
{
    std::string name;
    // [0] top line (上爻爻辞) … [5] bottom line (初爻爻辞). In the shipped file a
    // statement is the line text, "\n", then its small image (象曰：…).
    std::array<std::string, 6> lineTexts;
};

} // namespace lumora::database
