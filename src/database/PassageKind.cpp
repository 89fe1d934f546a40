// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/PassageKind.h"

#include <array>
#include <utility>

namespace lumora::database {

namespace {

constexpr std::array<std::pair<PassageKind, std::string_view>, 8> kKindNames{{
    {PassageKind::Judgement, "卦辞"},
    {PassageKind::Tuan, "彖传"},
    {PassageKind::GreatImage, "大象"},
    {PassageKind::LineText, "爻辞"},
    {PassageKind::SmallImage, "小象"},
    {PassageKind::UseText, "用辞"},
    {PassageKind::UseImage, "用辞小象"},
    {PassageKind::Wenyan, "文言"},
}};

} // namespace

std::string_view passageKindName(PassageKind kind)
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return name;
    }
    return {};
}

std::optional<PassageKind> passageKindNamed(std::string_view name)
{
    for (const auto& [kind, n] : kKindNames) {
        if (n == name)
            return kind;
    }
    return std::nullopt;
}

} // namespace lumora::database
