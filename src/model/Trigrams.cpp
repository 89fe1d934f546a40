// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Trigrams.h"

namespace lumora::model {

namespace {

struct Trigram
{
    std::string_view key;
    const char* name;
};

constexpr std::array<Trigram, 8> kTrigrams{{
    {"111", "天"},
    {"011", "风"},
    {"101", "火"},
    {"001", "山"},
    {"110", "泽"},
    {"010", "水"},
    {"100", "雷"},
    {"000", "地"},
}};

} // namespace

std::string trigramName(std::string_view key)
{
    for (const Trigram& trigram : kTrigrams) {
        if (key == trigram.key)
            return trigram.name;
    }
    return {};
}

std::string lowerTrigramName(const HexagramCode& code)
{
    return trigramName(code.lowerTrigramKey());
}

std::string upperTrigramName(const HexagramCode& code)
{
    return trigramName(code.upperTrigramKey());
}

} // namespace lumora::model
