// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextKinds.h"

#include <array>

namespace lumora::search {

namespace {

using database::PassageKind;

constexpr std::uint32_t bit(PassageKind kind)
{
    return kindBit(static_cast<int>(kind));
}

constexpr std::array<ConcordanceScope, 9> kScopes{{
    {"卦辞", bit(PassageKind::Judgement)},
    {"彖传", bit(PassageKind::Tuan)},
    {"大象", bit(PassageKind::GreatImage)},
    {"爻辞", bit(PassageKind::LineText)},
    {"小象", bit(PassageKind::SmallImage)},
    {"用九用六", bit(PassageKind::UseText) | bit(PassageKind::UseImage)},
    {"文言", bit(PassageKind::Wenyan)},
    {"系辞说卦序卦杂卦", kWingKinds},
    {"王弼注朱熹本义", kCommentaryKinds},
}};

} // namespace

int textKind(database::PassageKind kind)
{
    return static_cast<int>(kind);
}

int textKind(database::WingBook book)
{
    return static_cast<int>(TextKind::XiciUpper) + static_cast<int>(book) -
           static_cast<int>(database::WingBook::XiciUpper);
}

int textKind(database::Commentator commentator)
{
    return commentator == database::Commentator::WangBi ? static_cast<int>(TextKind::WangBiNote)
                                                        : static_cast<int>(TextKind::ZhuXiNote);
}

std::optional<database::PassageKind> passageKindOf(int kind)
{
    if (kind < 0 || kind > static_cast<int>(PassageKind::Wenyan))
        return std::nullopt;
    return PassageKind(kind);
}

std::optional<database::WingBook> wingBookOf(int kind)
{
    const int book = kind - static_cast<int>(TextKind::XiciUpper) + 1;
    if (book < 1 || book > database::kWingBooks)
        return std::nullopt;
    return database::WingBook(book);
}

std::optional<database::Commentator> commentatorOf(int kind)
{
    if (kind == static_cast<int>(TextKind::WangBiNote))
        return database::Commentator::WangBi;
    if (kind == static_cast<int>(TextKind::ZhuXiNote))
        return database::Commentator::ZhuXi;
    return std::nullopt;
}

std::span<const ConcordanceScope> concordanceScopes()
{
    return kScopes;
}

} // namespace lumora::search
