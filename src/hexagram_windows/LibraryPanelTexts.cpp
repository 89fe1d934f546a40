// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/LibraryPanelTexts.h"

#include "base/Translation.h"
#include "database/HexagramPassages.h"
#include "database/ShownNames.h"

#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// The library's passages of the code; nothing for a hexagram it lacks.
std::optional<database::HexagramPassages> passagesOf(const database::HexagramLibrary& library,
                                                     const model::HexagramCode& code)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    if (!entry)
        return std::nullopt;
    database::HexagramPassages passages = database::passagesByKind(library, entry->number);
    if (!passages.judgement)
        return std::nullopt;
    return passages;
}

} // namespace

LibraryPanelTexts::LibraryPanelTexts(const database::HexagramLibrary& library, bool traditional,
                                     PanelTexts& fallback)
    : LibraryPanelTexts(
          library, ReaderChoices{traditional ? Script::Traditional : Script::Simplified}, fallback)
{
}

LibraryPanelTexts::LibraryPanelTexts(const database::HexagramLibrary& library,
                                     const ReaderChoices& choices, PanelTexts& fallback)
    : m_library(library), m_choices(choices), m_traditional(choices.traditional()),
      m_fallback(fallback)
{
}

std::string LibraryPanelTexts::text(const database::Passage* passage) const
{
    std::string shown = database::passageText(passage, m_traditional);
    // Legge's English on the line under the Chinese it renders.
    if (passage && m_choices.leggeShown() && !passage->english.empty())
        shown += "\n" + passage->english;
    return shown;
}

database::HexagramRecord LibraryPanelTexts::lineTexts(const model::HexagramCode& code)
{
    const std::optional<database::HexagramPassages> passages = passagesOf(m_library, code);
    if (!passages)
        return m_fallback.lineTexts(code);
    const database::HexagramEntry& entry = *m_library.entryByCode(code);
    database::HexagramRecord record;
    record.name = database::shownName(entry, m_choices);
    for (std::size_t n = 0; n < 6; ++n) {
        std::string statement =
            text(passages->lineTexts[n]) + "\n" + text(passages->smallImages[n]);
        if (n == 5 && passages->useText) {
            const std::string use = code.isYang(1) ? translate("PanelText", "用九：")
                                                   : translate("PanelText", "用六：");
            statement += "\n" + (use + text(passages->useText)) + "\n" + text(passages->useImage);
        }
        record.statements[n] = std::move(statement);
    }
    return record;
}

std::string LibraryPanelTexts::judgementAndImage(const model::HexagramCode& code)
{
    const std::optional<database::HexagramPassages> passages = passagesOf(m_library, code);
    if (!passages)
        return m_fallback.judgementAndImage(code);
    return text(passages->judgement) + "\r\n\r\n" + text(passages->greatImage);
}

QString LibraryPanelTexts::fixedText(const QString& simplified) const
{
    if (!m_traditional)
        return PanelTexts::fixedText(simplified);
    // The characters of the fill's prefixes (本卦：… 变卦的错卦：, 爻辞：, 卦辞：)
    // that differ between the scripts.
    static const std::array<std::pair<QChar, QChar>, 4> kTraditional{{
        {u'综', u'綜'},
        {u'错', u'錯'},
        {u'变', u'變'},
        {u'辞', u'辭'},
    }};
    QString text = PanelTexts::fixedText(simplified);
    for (const auto& [from, to] : kTraditional)
        text.replace(from, to);
    return text;
}

std::string LibraryPanelTexts::trigramName(const std::string& key) const
{
    const database::TrigramFacts* facts = m_traditional ? m_library.trigram(key) : nullptr;
    if (facts && !facts->traditionalImage.empty())
        return facts->traditionalImage;
    return PanelTexts::trigramName(key);
}

} // namespace lumora::hexagram_windows
