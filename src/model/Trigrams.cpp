#include "model/Trigrams.h"

#include <array>
#include <string_view>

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

std::string trigramName(const std::string& key)
{
    for (const Trigram& trigram : kTrigrams) {
        if (key == trigram.key)
            return trigram.name;
    }
    return {};
}

std::string lowerTrigramKey(const HexagramCode& code)
{
    return code.substr(0, 3);
}

std::string upperTrigramKey(const HexagramCode& code)
{
    return code.size() <= 3 ? code : code.substr(code.size() - 3);
}

std::string lowerTrigramName(const HexagramCode& code)
{
    return trigramName(lowerTrigramKey(code));
}

std::string upperTrigramName(const HexagramCode& code)
{
    return trigramName(upperTrigramKey(code));
}

} // namespace lumora::model
