// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JournalSamples.h"

#include "model/CastLines.h"

namespace lumora::test {

journal::JournalEntry sampleEntry(const std::string& method, const std::string& values,
                                  std::int64_t castAtMs, const std::string& question)
{
    journal::JournalEntry entry;
    entry.castAtMs = castAtMs;
    entry.castAt = "2024-02-10T12:00:00+08:00";
    entry.timeZone = "Asia/Shanghai";
    entry.question = question;
    entry.method = method;
    for (std::size_t i = 0; i < 6; ++i) {
        model::CastLine& line = entry.lines[i];
        line.value = values[i] - '0';
        if (method == "coins") {
            // 6 = 2+2+2, 7 = 3+2+2, 8 = 3+3+2, 9 = 3+3+3.
            for (int coin = 0; coin < 3; ++coin)
                line.tosses.push_back(coin < line.value - 6 ? 3 : 2);
        } else if (method == "yarrow") {
            // 9 = 49-13: 5,4,4 … 6 = 49-25: 9,8,8.
            const int setAside = 49 - 4 * line.value;
            line.tosses = setAside == 13   ? std::vector<int>{5, 4, 4}
                          : setAside == 17 ? std::vector<int>{9, 4, 4}
                          : setAside == 21 ? std::vector<int>{9, 8, 4}
                                           : std::vector<int>{9, 8, 8};
        }
    }
    entry.primaryCode = model::primaryCodeOf(entry.lines);
    entry.changedCode = model::changedCodeOf(entry.lines);
    if (method == "time")
        entry.lunarDate = "甲辰年正月初一 午时";
    return entry;
}

journal::EntryNames sampleNames()
{
    journal::EntryNames names;
    names.hexagram = [](const model::HexagramCode& code) {
        return journal::HexagramLabel{"名" + code.text(), code == "000000" ? 2 : 1};
    };
    return names;
}

} // namespace lumora::test
