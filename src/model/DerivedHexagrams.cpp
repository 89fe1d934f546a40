#include "model/DerivedHexagrams.h"

namespace lumora::model {

namespace {

// The transforms read lines 1 to 6 only; a missing line reads as the empty
// text (a yin line), so a short list never reads past its end.
const std::string& lineAt(const HexagramLines& lines, std::size_t index)
{
    static const std::string empty;
    return index < lines.size() ? lines[index] : empty;
}

} // namespace

HexagramCode inverseCode(const HexagramLines& lines)
{
    HexagramCode code;
    for (std::size_t n = 6; n-- > 0;)
        code += lineAt(lines, n);
    return code;
}

HexagramCode complementCode(const HexagramLines& lines)
{
    HexagramCode code;
    for (std::size_t n = 0; n < 6; ++n)
        code += isYangLine(lineAt(lines, n)) ? '0' : '1';
    return code;
}

HexagramCode changedCode(const HexagramLines& lines, const MovingLines& marks)
{
    HexagramCode code;
    for (std::size_t n = 0; n < 6; ++n) {
        const bool yang = isYangLine(lineAt(lines, n));
        code += (yang != marks[n]) ? '1' : '0';
    }
    return code;
}

HexagramCode nuclearCode(const HexagramLines& lines)
{
    // Indexes from the bottom line: 2, 3, 4 below, 3, 4, 5 above.
    constexpr std::array<std::size_t, 6> kNuclearLines{1, 2, 3, 2, 3, 4};
    HexagramCode code;
    for (std::size_t n : kNuclearLines)
        code += lineAt(lines, n);
    return code;
}

std::array<HexagramCode, 6> singleLineChanges(const HexagramLines& lines)
{
    std::array<HexagramCode, 6> changes;
    for (std::size_t n = 0; n < 6; ++n) {
        MovingLines marks{};
        marks[n] = true;
        changes[n] = changedCode(lines, marks);
    }
    return changes;
}

} // namespace lumora::model
