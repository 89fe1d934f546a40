// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextTables.h"

#include "HexagramSource.h"
#include "JsonFields.h"

#include <nlohmann/json.hpp>

#include <map>

namespace lumora::tools {

namespace {

using nlohmann::json;

// The hexagram symbols U+4DC0 … U+4DFF follow King Wen order.
std::string hexagramSymbol(int number)
{
    const char32_t point = 0x4DC0 + char32_t(number - 1);
    std::string utf8;
    utf8 += char(0xE0 | (point >> 12));
    utf8 += char(0x80 | ((point >> 6) & 0x3F));
    utf8 += char(0x80 | (point & 0x3F));
    return utf8;
}

struct Trigram
{
    std::string image, traditionalImage;
};

std::map<std::string, Trigram> trigramsByCode(const HexagramSource& source)
{
    auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < source.columns.size(); ++i)
            if (source.columns[i] == name)
                return i;
        throw SourceError("trigram table lacks column " + name);
    };
    const std::size_t code = column("编码");
    const std::size_t image = column("象");
    const std::size_t traditionalImage = column("繁体象");
    std::map<std::string, Trigram> trigrams;
    for (const auto& row : source.rows)
        trigrams[row[code]] = {row[image], row[traditionalImage]};
    if (trigrams.size() != 8)
        throw SourceError("the trigram table needs eight distinct codes");
    return trigrams;
}

// Upper image, lower image, name; a doubled trigram is name 为 image. The
// traditional form is built the same way from the traditional parts.
void fillFullNames(NameRow& row, const std::map<std::string, Trigram>& trigrams)
{
    const auto lower = trigrams.find(row.code.substr(0, 3));
    const auto upper = trigrams.find(row.code.substr(3, 3));
    if (lower == trigrams.end() || upper == trigrams.end())
        throw SourceError("no trigrams for code " + row.code);
    std::string built;
    if (lower == upper) {
        built = row.name + "为" + upper->second.image;
        row.traditionalFullName = row.traditionalName + "為" + upper->second.traditionalImage;
    } else {
        built = upper->second.image + lower->second.image + row.name;
        row.traditionalFullName =
            upper->second.traditionalImage + lower->second.traditionalImage + row.traditionalName;
    }
    if (built != row.fullName)
        throw SourceError("full name " + row.fullName + " of hexagram " +
                          std::to_string(row.number) + " does not follow from its trigrams (" +
                          built + ")");
}

// Legge's English of one hexagram, found by its King Wen number.
const json& leggeEntry(const json& legge, int number)
{
    for (const json& entry : legge)
        if (entry.value("number", 0) == number)
            return entry;
    throw SourceError("legge.json lacks hexagram " + std::to_string(number));
}

void addPassages(std::vector<PassageRow>& passages, const json& h, const json& english)
{
    const int number = h.at("number").get<int>();
    const json& traditional = member(h, "traditional_text");
    int order = 0;
    auto add = [&](const char* kind, int line, std::string simplified, std::string trad,
                   std::string eng) {
        passages.push_back(
            {number, kind, line, std::move(simplified), std::move(trad), std::move(eng), ++order});
    };
    add("卦辞", 0, text(h, "judgement"), text(traditional, "judgement"),
        text(english, "judgement"));
    add("彖传", 0, text(h, "tuan"), text(traditional, "tuan"), text(english, "tuan"));
    add("大象", 0, text(h, "image"), text(traditional, "image"), text(english, "image"));

    const json& lines = member(h, "lines");
    const json& traditionalLines = member(traditional, "lines");
    const json& englishLines = member(english, "lines");
    const json& englishImages = member(english, "small_images");
    if (lines.size() != 6 || traditionalLines.size() != 6 || englishLines.size() != 6 ||
        englishImages.size() != 6)
        throw SourceError("hexagram " + std::to_string(number) + " needs six lines everywhere");
    for (std::size_t i = 0; i < 6; ++i) {
        const int line = int(i) + 1;
        if (englishLines[i].value("position", 0) != line)
            throw SourceError("legge.json: lines of " + std::to_string(number) + " out of order");
        add("爻辞", line, text(lines[i], "text"), text(traditionalLines[i], "text"),
            text(englishLines[i], "text"));
        add("小象", line, text(lines[i], "small_image"), text(traditionalLines[i], "small_image"),
            englishImages[i].get<std::string>());
    }

    if (const auto extra = h.find("extra"); extra != h.end() && !extra->is_null()) {
        const json& traditionalExtra = member(traditional, "extra");
        // Legge renders the paragraph on all the lines, not its small image.
        add("用辞", 0, text(*extra, "text"), text(traditionalExtra, "text"),
            text(english, "extra"));
        add("用辞小象", 0, text(*extra, "small_image"), text(traditionalExtra, "small_image"), {});
    }
    if (const std::string wenyan = text(h, "wenyan"); !wenyan.empty())
        add("文言", 0, wenyan, text(traditional, "wenyan"), {});
}

} // namespace

TextTables readTextTables(const std::filesystem::path& hexagramsJson,
                          const std::filesystem::path& leggeJson,
                          const std::filesystem::path& trigramsTsv)
{
    const json hexagrams = readJson(hexagramsJson);
    const json legge = readJson(leggeJson);
    HexagramSource trigramSource = readHexagramSource(trigramsTsv);
    const auto trigrams = trigramsByCode(trigramSource);
    if (!hexagrams.is_array() || hexagrams.size() != 64 || !legge.is_array())
        throw SourceError("hexagrams.json needs 64 hexagrams, legge.json a list");

    TextTables tables;
    try {
        for (const json& h : hexagrams) {
            NameRow row;
            row.number = h.at("number").get<int>();
            if (row.number < 1 || row.number > 64)
                throw SourceError("hexagram number out of range");
            row.code = text(h, "code");
            if (row.code.size() != 6 || row.code.find_first_not_of("01") != std::string::npos)
                throw SourceError("bad code " + row.code);
            row.name = text(h, "name");
            row.traditionalName = text(h, "traditional");
            row.fullName = text(h, "full_name");
            row.pinyin = text(h, "pinyin");
            row.pinyinPlain = text(h, "pinyin_plain");
            row.symbol = hexagramSymbol(row.number);
            fillFullNames(row, trigrams);
            const json& english = leggeEntry(legge, row.number);
            row.leggeTitle = text(english, "title");
            addPassages(tables.passages, h, english);
            tables.names.push_back(std::move(row));
        }
    } catch (const json::exception& e) {
        throw SourceError(std::string("hexagrams.json: ") + e.what());
    }
    tables.trigrams = std::move(trigramSource);
    return tables;
}

} // namespace lumora::tools
