// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/LibraryPanelTexts.h"

#include "database/HexagramPassages.h"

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
    : m_library(library), m_traditional(traditional), m_fallback(fallback)
{
}

database::HexagramRecord LibraryPanelTexts::lineTexts(const model::HexagramCode& code)
{
    const std::optional<database::HexagramPassages> passages = passagesOf(m_library, code);
    if (!passages)
        return m_fallback.lineTexts(code);
    auto text = [this](const database::Passage* p) {
        return database::passageText(p, m_traditional);
    };
    const database::HexagramEntry& entry = *m_library.entryByCode(code);
    database::HexagramRecord record;
    record.name =
        m_traditional && !entry.traditionalName.empty() ? entry.traditionalName : entry.name;
    for (std::size_t n = 0; n < 6; ++n) {
        std::string statement =
            text(passages->lineTexts[n]) + "\n" + text(passages->smallImages[n]);
        if (n == 5 && passages->useText) {
            const char* use = code.isYang(1) ? "用九：" : "用六：";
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
    return database::passageText(passages->judgement, m_traditional) + "\r\n\r\n" +
           database::passageText(passages->greatImage, m_traditional);
}

QString LibraryPanelTexts::fixedText(const QString& simplified) const
{
    if (!m_traditional)
        return simplified;
    // The characters of the fill's prefixes (本卦：… 变卦的错卦：, 爻辞：, 卦辞：)
    // that differ between the scripts.
    static const std::array<std::pair<QChar, QChar>, 4> kTraditional{{
        {u'综', u'綜'},
        {u'错', u'錯'},
        {u'变', u'變'},
        {u'辞', u'辭'},
    }};
    QString text = simplified;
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
