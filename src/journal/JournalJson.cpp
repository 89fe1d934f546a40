// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalJson.h"

#include "casting/CastingMethod.h"
#include "journal/ReadingChart.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace lumora::journal {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "lumora-journal";
constexpr int kFormatVersion = 1;
// The export nests six deep; anything far deeper is not ours and is refused
// before it is parsed.
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxShortText = 64;
constexpr std::size_t kMaxLongText = 1 << 20;
// A moment is kept within the years 1 … 9999 of the Common Era.
constexpr std::int64_t kEarliestMomentMs = -62'135'596'800'000;
constexpr std::int64_t kLatestMomentMs = 253'402'300'799'999;

// The deepest nesting of arrays and objects, strings skipped.
int nestingDepth(const std::string& text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

json lineToJson(const model::CastLine& line)
{
    return {{"value", line.value}, {"tosses", line.tosses}};
}

// The reading's chart at its moment, drawn for scripts; an import reads the
// moment and draws the chart again.
json chartToJson(const JournalEntry& entry, const chart::ChartSettings& settings)
{
    const Result<ReadingChart> reading = readingChartOf(entry, settings);
    return reading ? json::parse(readingChartJson(*reading)) : json();
}

json entryToJson(const JournalEntry& entry, const chart::ChartSettings& settings)
{
    json lines = json::array();
    for (const model::CastLine& line : entry.lines)
        lines.push_back(lineToJson(line));
    return {{"uid", entry.uid},
            {"castAt", entry.castAt},
            {"castAtMs", entry.castAtMs},
            {"timeZone", entry.timeZone},
            {"question", entry.question},
            {"method", entry.method},
            {"lines", lines},
            {"primary", entry.primaryCode.text()},
            {"changed", entry.changedCode.text()},
            {"lunarDate", entry.lunarDate},
            {"notes", entry.notes},
            {"momentMs", entry.momentMs ? json(*entry.momentMs) : json()},
            {"momentZone", entry.momentZone},
            {"chart", chartToJson(entry, settings)}};
}

bool isHexUid(const std::string& uid)
{
    if (uid.size() != 32)
        return false;
    for (const char c : uid) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Reads one reading; the text of the first fault found, or nothing.
class EntryReader
{
public:
    EntryReader(const json& value, JournalEntry& entry) : m_value(value), m_entry(entry) {}

    std::optional<std::string> read()
    {
        if (!m_value.is_object())
            return "不是一个对象";
        if (auto fault = readTexts())
            return fault;
        const json* castAtMs = field("castAtMs");
        if (!castAtMs || !castAtMs->is_number_integer())
            return "castAtMs 须为整数";
        m_entry.castAtMs = castAtMs->get<std::int64_t>();
        if (!isHexUid(m_entry.uid))
            return "uid 须为 32 位小写十六进制数";
        m_method = casting::castingMethod(m_entry.method);
        if (!m_method)
            return "未知的起卦法 " + m_entry.method;
        if (auto fault = readLines())
            return fault;
        if (auto fault = readMoment())
            return fault;
        if (m_method->form == casting::CastForm::Moment && m_entry.lunarDate.empty())
            return "时间起卦缺少农历日期";
        for (const std::string& code : {m_primary, m_changed}) {
            if (!model::HexagramCode(code).isWellFormed())
                return "卦码 " + code + " 不是六十四卦之一";
        }
        m_entry.primaryCode = model::HexagramCode(m_primary);
        m_entry.changedCode = model::HexagramCode(m_changed);
        if (m_entry.primaryCode != model::primaryCodeOf(m_entry.lines) ||
            m_entry.changedCode != model::changedCodeOf(m_entry.lines))
            return "本卦、之卦与各爻之值不符";
        return std::nullopt;
    }

private:
    const json* field(const char* name) const
    {
        const auto found = m_value.find(name);
        return found == m_value.end() ? nullptr : &*found;
    }

    std::optional<std::string> readText(const char* name, std::string& into, std::size_t limit)
    {
        const json* value = field(name);
        if (!value || !value->is_string())
            return std::string(name) + " 须为文字";
        into = value->get<std::string>();
        if (into.size() > limit)
            return std::string(name) + " 过长";
        return std::nullopt;
    }

    std::optional<std::string> readTexts()
    {
        const struct
        {
            const char* name;
            std::string& into;
            std::size_t limit;
        } texts[] = {
            {"uid", m_entry.uid, kMaxShortText},
            {"castAt", m_entry.castAt, kMaxShortText},
            {"timeZone", m_entry.timeZone, kMaxShortText},
            {"question", m_entry.question, kMaxLongText},
            {"method", m_entry.method, kMaxShortText},
            {"primary", m_primary, kMaxShortText},
            {"changed", m_changed, kMaxShortText},
            {"lunarDate", m_entry.lunarDate, kMaxShortText},
            {"notes", m_entry.notes, kMaxLongText},
        };
        for (const auto& text : texts) {
            if (auto fault = readText(text.name, text.into, text.limit))
                return fault;
        }
        return std::nullopt;
    }

    // Exports made before readings kept their moment have none of its fields.
    std::optional<std::string> readMoment()
    {
        const json* moment = field("momentMs");
        if (!moment || moment->is_null())
            return std::nullopt;
        // A number past the signed range reads as unsigned; it is refused as such.
        const bool inRange =
            moment->is_number_unsigned()
                ? moment->get<std::uint64_t>() <= std::uint64_t{kLatestMomentMs}
                : moment->is_number_integer() && moment->get<std::int64_t>() >= kEarliestMomentMs;
        if (!inRange)
            return "momentMs 须为公元 1 至 9999 年间的毫秒数";
        m_entry.momentMs = moment->get<std::int64_t>();
        if (field("momentZone"))
            return readText("momentZone", m_entry.momentZone, kMaxShortText);
        return std::nullopt;
    }

    std::optional<std::string> readLines()
    {
        const json* lines = field("lines");
        if (!lines || !lines->is_array() || lines->size() != 6)
            return "lines 须为六爻";
        for (std::size_t i = 0; i < 6; ++i) {
            const json& line = (*lines)[i];
            const std::string where = "第" + std::to_string(i + 1) + "爻";
            if (!line.is_object() || !line.contains("value") || !line["value"].is_number_integer())
                return where + "缺少其值";
            const auto value = line["value"].get<std::int64_t>();
            if (value < 6 || value > 9)
                return where + "之值 " + std::to_string(value) + " 不在 6 至 9 之内";
            m_entry.lines[i].value = static_cast<int>(value);
            if (!line.contains("tosses") || !line["tosses"].is_array() || line["tosses"].size() > 3)
                return where + "的 tosses 须为数组";
            for (const json& toss : line["tosses"]) {
                if (!toss.is_number_integer() || toss.get<std::int64_t>() < 0 ||
                    toss.get<std::int64_t>() > 9)
                    return where + "的 tosses 有误";
                m_entry.lines[i].tosses.push_back(toss.get<int>());
            }
            if (!casting::tossesFit(*m_method, m_entry.lines[i]))
                return where + "的 tosses 与起卦法或其值不符";
        }
        return std::nullopt;
    }

    const json& m_value;
    JournalEntry& m_entry;
    const casting::CastingMethod* m_method = nullptr;
    // The codes as written, checked before they become codes.
    std::string m_primary;
    std::string m_changed;
};

} // namespace

std::string journalToJson(const std::vector<JournalEntry>& entries,
                          const chart::ChartSettings& settings)
{
    json readings = json::array();
    for (const JournalEntry& entry : entries)
        readings.push_back(entryToJson(entry, settings));
    const json document = {
        {"format", kFormat}, {"version", kFormatVersion}, {"readings", std::move(readings)}};
    // Text that is not UTF-8 (a journal another program wrote into) is
    // exported with U+FFFD in place of its bad bytes rather than refused.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

Result<std::vector<JournalEntry>> journalFromJson(const std::string& text)
{
    if (nestingDepth(text) > kMaxDepth)
        return fail("文件嵌套过深，不是 Lumora 导出的占卜记录");
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        return fail("文件不是有效的 JSON（第 " + std::to_string(error.byte) + " 字节处有误）");
    } catch (const json::out_of_range&) {
        return fail("文件中有超出范围的数，不是 Lumora 导出的占卜记录");
    } catch (const json::exception& error) {
        return fail(std::string("文件无法读取为占卜记录（") + error.what() + "）");
    }
    if (!document.is_object() || document.value("format", json()) != kFormat)
        return fail("文件不是 Lumora 导出的占卜记录");
    if (document.value("version", json()) != kFormatVersion)
        return fail("占卜记录导出的版本不受支持");
    const auto readings = document.find("readings");
    if (readings == document.end() || !readings->is_array())
        return fail("文件中没有 readings 列表");
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < readings->size(); ++i) {
        JournalEntry entry;
        if (auto fault = EntryReader((*readings)[i], entry).read())
            return fail("第 " + std::to_string(i + 1) + " 条记录有误：" + *fault);
        entries.push_back(std::move(entry));
    }
    return entries;
}

Result<std::vector<JournalEntry>> readImportFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return fail("找不到文件 " + file.string());
    if (!std::filesystem::is_regular_file(file, error))
        return fail("无法读取文件 " + file.string() + "：不是一个普通文件");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return fail("无法读取文件 " + file.string() + "：" + error.message());
    if (size > kMaxImportBytes)
        return fail("文件过大（" + std::to_string(size / (1024 * 1024)) +
                    " MB），不是 Lumora 导出的占卜记录；上限为 " +
                    std::to_string(kMaxImportBytes / (1024 * 1024)) + " MB");
    std::ifstream in(file, std::ios::binary);
    // No more than the size checked, should the file grow meanwhile.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in)
        return fail("无法读取文件 " + file.string());
    return journalFromJson(text);
}

} // namespace lumora::journal
