// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextKinds.h"

#include "base/Translation.h"

#include <array>

namespace lumora::search {

namespace {

using database::PassageKind;

constexpr std::uint32_t bit(PassageKind kind)
{
    return kindBit(static_cast<int>(kind));
}

// The labels are the window's texts, translated where they are shown.
constexpr std::array<ConcordanceScope, 9> kScopes{{
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "卦辞"), bit(PassageKind::Judgement)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "彖传"), bit(PassageKind::Tuan)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "大象"), bit(PassageKind::GreatImage)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "爻辞"), bit(PassageKind::LineText)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "小象"), bit(PassageKind::SmallImage)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "用九用六"),
     bit(PassageKind::UseText) | bit(PassageKind::UseImage)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "文言"), bit(PassageKind::Wenyan)},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "系辞说卦序卦杂卦"), kWingKinds},
    {QT_TRANSLATE_NOOP("ConcordanceWindow", "王弼注朱熹本义"), kCommentaryKinds},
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
