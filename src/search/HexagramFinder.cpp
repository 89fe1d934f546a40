// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/HexagramFinder.h"

#include "search/Utf8.h"

#include <algorithm>
#include <array>

namespace lumora::search {

namespace {

// A digit, ASCII or full-width; -1 for anything else.
int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'０' && c <= U'９')
        return int(c - U'０');
    return -1;
}

// 1 to 64 in Arabic digits without a leading zero, or in Chinese numerals
// (六, 十一, 二十, 六十四); 0 for anything else.
int numberValue(std::u32string_view text)
{
    if (text.empty() || text.size() > 4)
        return 0;
    if (digitValue(text[0]) > 0) {
        int value = 0;
        for (const char32_t c : text) {
            if (digitValue(c) < 0)
                return 0;
            value = value * 10 + digitValue(c);
        }
        return value <= 64 ? value : 0;
    }
    static constexpr std::u32string_view kNumerals = U"一二三四五六七八九";
    auto numeral = [](char32_t c) {
        const std::size_t at = kNumerals.find(c);
        return at == std::u32string_view::npos ? 0 : int(at) + 1;
    };
    const std::size_t ten = text.find(U'十');
    int value = 0;
    if (ten == std::u32string_view::npos) {
        value = text.size() == 1 ? numeral(text[0]) : 0;
    } else {
        const int tens = ten == 0 ? 1 : ten == 1 ? numeral(text[0]) : 0;
        const std::u32string_view ones = text.substr(ten + 1);
        const int unit = ones.empty() ? 0 : ones.size() == 1 ? numeral(ones[0]) : -1;
        if (tens == 0 || unit < 0 || (ten == 1 && tens == 1))
            return 0;
        value = tens * 10 + unit;
    }
    return value <= 64 ? value : 0;
}

// Legge's romanisation as a reader types it: lower case, without his marks
// (ă, â, î, û, ü), Ȝ as ts; one entry a word. Nothing for a text with
// anything but Latin letters, marks and blanks.
std::vector<std::string> leggeWords(std::u32string_view text)
{
    std::vector<std::string> words(1);
    for (char32_t c : text) {
        if (isSpace(c) || c == U'-' || c == U'·') {
            if (!words.back().empty())
                words.emplace_back();
            continue;
        }
        if (c == U'Ȝ' || c == U'ȝ') {
            words.back() += "ts";
            continue;
        }
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
        static constexpr std::pair<std::u32string_view, char> kMarked[] = {
            {U"ăâāáàäĂÂ", 'a'}, {U"êéèëēĕ", 'e'},   {U"îíìïīĭÎ", 'i'},
            {U"ôóòöōŏ", 'o'},   {U"ûúùüūŭÛÜ", 'u'},
        };
        for (const auto& [marked, plain] : kMarked) {
            if (marked.find(c) != std::u32string_view::npos)
                c = char32_t(plain);
        }
        if (c < U'a' || c > U'z')
            return {};
        words.back() += char(c);
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

} // namespace

HexagramFinder::HexagramFinder(std::vector<HexagramNames> hexagrams)
{
    std::sort(hexagrams.begin(), hexagrams.end(),
              [](const auto& a, const auto& b) { return a.number < b.number; });
    for (HexagramNames& h : hexagrams) {
        Known known;
        known.name = decodeUtf8(h.name);
        known.traditionalName = decodeUtf8(h.traditionalName);
        known.fullName = decodeUtf8(h.fullName);
        known.traditionalFullName = decodeUtf8(h.traditionalFullName);
        known.reading = parsePinyin(decodeUtf8(h.pinyin));
        known.leggeWords = leggeWords(decodeUtf8(h.leggeTitle));
        known.names = std::move(h);
        m_folding.addPair(known.name, known.traditionalName);
        m_folding.addPair(known.fullName, known.traditionalFullName);
        m_longestName = std::max({m_longestName, known.name.size(), known.fullName.size(),
                                  known.traditionalName.size(), known.traditionalFullName.size()});
        m_known.push_back(std::move(known));
    }
}

std::vector<const HexagramNames*> HexagramFinder::find(std::string_view text) const
{
    std::u32string cleaned = cleanInput(text);
    const std::size_t gua = cleaned.find(U'卦');
    if (gua != std::u32string::npos)
        cleaned.erase(gua, 1);
    std::vector<const HexagramNames*> result;
    if (cleaned.empty())
        return result;
    std::vector<bool> found(m_known.size());
    addByName(cleaned, found);
    addByNumber(cleaned, found);
    addBySymbols(cleaned, found);
    addByCode(cleaned, found);
    const std::size_t before = std::size_t(std::count(found.begin(), found.end(), true));
    addByPinyin(cleaned, found);
    // Legge's titles are proper names: typed with a capital or with his marks
    // (Kun, Khwăn) they are read as his beside the pinyin; in small letters
    // only where no pinyin reads them (khwan), so that li stays 离.
    const bool pinyinFound = std::size_t(std::count(found.begin(), found.end(), true)) > before;
    const bool written = std::any_of(cleaned.begin(), cleaned.end(), [](char32_t c) {
        return (c >= U'A' && c <= U'Z') || (c > 0x7F && c < 0x250);
    });
    if (written || !pinyinFound)
        addByLegge(cleaned, found);
    addByListedName(cleaned, found);
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        if (found[i])
            result.push_back(&m_known[i].names);
    }
    return result;
}

// The short and the full name, in either script or both mixed. A full name
// holds its short name, so this also finds a name that pasted text padded.
void HexagramFinder::addByName(std::u32string_view text, std::vector<bool>& found) const
{
    // No name holds a text longer than itself: a long paste costs nothing here.
    if (text.size() > m_longestName)
        return;
    const ScriptQuery query = scriptQuery(text, m_folding);
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        const Known& k = m_known[i];
        found[i] = found[i] ||
                   findInBothScripts(k.name, k.traditionalName, query) < k.name.size() ||
                   findInBothScripts(k.fullName, k.traditionalFullName, query) < k.fullName.size();
    }
}

void HexagramFinder::addByNumber(std::u32string_view text, std::vector<bool>& found) const
{
    // Chinese numerals count only after 第: alone, 六 or 九 are rather a line's name.
    const bool ordinal = text.starts_with(U'第');
    if (ordinal)
        text.remove_prefix(1);
    if (text.empty() || (!ordinal && digitValue(text[0]) < 0))
        return;
    const int number = numberValue(text);
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        if (number != 0 && m_known[i].names.number == number)
            found[i] = true;
    }
}

// One or more hexagram symbols, with nothing but blanks between them.
void HexagramFinder::addBySymbols(std::u32string_view text, std::vector<bool>& found) const
{
    std::array<bool, 65> numbers{}; // by King Wen number
    for (const char32_t c : text) {
        if (c >= 0x4DC0 && c <= 0x4DFF)
            numbers[std::size_t(c - 0x4DC0) + 1] = true;
        else if (!isSpace(c))
            return;
    }
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        const int number = m_known[i].names.number;
        if (number >= 1 && number <= 64 && numbers[std::size_t(number)])
            found[i] = true;
    }
}

// Six digits 0 and 1 (ASCII or full-width), bottom line first.
void HexagramFinder::addByCode(std::u32string_view text, std::vector<bool>& found) const
{
    if (text.size() != 6)
        return;
    std::array<bool, 6> yang{};
    for (std::size_t n = 0; n < yang.size(); ++n) {
        const int digit = digitValue(text[n]);
        if (digit != 0 && digit != 1)
            return;
        yang[n] = digit == 1;
    }
    const model::HexagramCode code = model::HexagramCode::fromLines(yang);
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        if (m_known[i].names.code == code)
            found[i] = true;
    }
}

void HexagramFinder::addByPinyin(std::u32string_view text, std::vector<bool>& found) const
{
    if (!looksLikePinyin(text))
        return;
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        if (spellsReading(text, m_known[i].reading))
            found[i] = true;
    }
}

void HexagramFinder::addByLegge(std::u32string_view text, std::vector<bool>& found) const
{
    const std::vector<std::string> typed = leggeWords(text);
    if (typed.empty())
        return;
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        const std::vector<std::string>& title = m_known[i].leggeWords;
        if (typed.size() <= title.size() && std::equal(typed.begin(), typed.end(), title.begin()))
            found[i] = true;
    }
}

void HexagramFinder::addByListedName(std::u32string_view text, std::vector<bool>& found) const
{
    const std::size_t blank = text.find(U' ');
    if (blank == std::u32string_view::npos || blank == 0)
        return;
    const std::u32string_view name = text.substr(0, blank);
    for (std::size_t i = 0; i < m_known.size(); ++i) {
        if (name == m_known[i].name || name == m_known[i].traditionalName)
            found[i] = true;
    }
}

} // namespace lumora::search
