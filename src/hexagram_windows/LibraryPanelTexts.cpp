#include "hexagram_windows/LibraryPanelTexts.h"

#include "database/HexagramLibrary.h"

#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

using database::PassageKind;

// The texts of one hexagram in one script, by kind and line.
struct HexagramTexts
{
    std::string name;
    std::string judgement, image, useText, useImage;
    std::array<std::string, 6> lineTexts, smallImages; // [0] the bottom line
};

std::optional<HexagramTexts> textsOf(const database::HexagramLibrary& library,
                                     const model::HexagramCode& code, bool traditional)
{
    const database::HexagramEntry* entry = library.entryByCode(code);
    if (!entry)
        return std::nullopt;
    HexagramTexts texts;
    texts.name = traditional ? entry->traditionalName : entry->name;
    for (const database::Passage* p : library.passagesOf(entry->number)) {
        const std::string& text = traditional ? p->traditional : p->simplified;
        const bool onALine = p->line >= 1 && p->line <= 6;
        const std::size_t line = onALine ? static_cast<std::size_t>(p->line - 1) : 0;
        switch (p->kind) {
        case PassageKind::Judgement:
            texts.judgement = text;
            break;
        case PassageKind::GreatImage:
            texts.image = text;
            break;
        case PassageKind::LineText:
            if (onALine)
                texts.lineTexts[line] = text;
            break;
        case PassageKind::SmallImage:
            if (onALine)
                texts.smallImages[line] = text;
            break;
        case PassageKind::UseText:
            texts.useText = text;
            break;
        case PassageKind::UseImage:
            texts.useImage = text;
            break;
        case PassageKind::Tuan:
        case PassageKind::Wenyan:
            break; // not on the panel
        }
    }
    // A library without the texts of this script has no judgement to show.
    if (texts.name.empty() || texts.judgement.empty())
        return std::nullopt;
    return texts;
}

} // namespace

LibraryPanelTexts::LibraryPanelTexts(const database::HexagramLibrary& library, bool traditional,
                                     PanelTexts& fallback)
    : m_library(library), m_traditional(traditional), m_fallback(fallback)
{
}

database::HexagramRecord LibraryPanelTexts::lineTexts(const model::HexagramCode& code)
{
    const std::optional<HexagramTexts> texts = textsOf(m_library, code, m_traditional);
    if (!texts)
        return m_fallback.lineTexts(code);
    database::HexagramRecord record;
    record.name = texts->name;
    for (std::size_t n = 0; n < 6; ++n) {
        std::string statement = texts->lineTexts[n] + "\n" + texts->smallImages[n];
        if (n == 5 && !texts->useText.empty()) {
            const char* use = model::isYangLine(code.substr(0, 1)) ? "用九：" : "用六：";
            statement += "\n" + (use + texts->useText) + "\n" + texts->useImage;
        }
        record.lineTexts[5 - n] = std::move(statement);
    }
    return record;
}

std::string LibraryPanelTexts::judgementAndImage(const model::HexagramCode& code)
{
    const std::optional<HexagramTexts> texts = textsOf(m_library, code, m_traditional);
    if (!texts)
        return m_fallback.judgementAndImage(code);
    return texts->judgement + "\r\n\r\n" + texts->image;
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
