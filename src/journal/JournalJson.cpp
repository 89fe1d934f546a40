// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalJson.h"

#include "base/Translation.h"
#include "base/VisibleText.h"
#include "casting/CastingMethod.h"
#include "journal/ReadingChart.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <vector>

namespace lumora::journal {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "lumora-journal";
constexpr int kFormatVersion = 1;
// The export nests four deep; anything far deeper is not ours.
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxShortText = 64;
constexpr std::size_t kMaxLongText = kMaxReadingText;
// A moment is kept within the years 1 … 9999 of the Common Era.
constexpr std::int64_t kEarliestMomentMs = -62'135'596'800'000;
constexpr std::int64_t kLatestMomentMs = 253'402'300'799'999;
// A reading holds some sixty values and two long texts at most; one far
// larger is refused before it fills memory.
constexpr std::size_t kMaxReadingValues = 1024;
constexpr std::size_t kMaxReadingBytes = 4 * kMaxLongText;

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
            return translate("JournalImport", "不是一个对象");
        if (auto fault = readTexts())
            return fault;
        const json* castAtMs = field("castAtMs");
        if (!castAtMs || !castAtMs->is_number_integer())
            return translate("JournalImport", "castAtMs 须为整数");
        m_entry.castAtMs = castAtMs->get<std::int64_t>();
        if (!isHexUid(m_entry.uid))
            return translate("JournalImport", "uid 须为 32 位小写十六进制数");
        m_method = casting::castingMethod(m_entry.method);
        if (!m_method)
            return fillIn(translate("JournalImport", "未知的起卦法 %1"), {echoed(m_entry.method)});
        if (auto fault = readLines())
            return fault;
        if (auto fault = readMoment())
            return fault;
        if (m_method->form == casting::CastForm::Moment && m_entry.lunarDate.empty())
            return translate("JournalImport", "时间起卦缺少农历日期");
        for (const std::string& code : {m_primary, m_changed}) {
            if (!model::HexagramCode(code).isWellFormed())
                return fillIn(translate("JournalImport", "卦码 %1 不是六十四卦之一"),
                              {echoed(code)});
        }
        m_entry.primaryCode = model::HexagramCode(m_primary);
        m_entry.changedCode = model::HexagramCode(m_changed);
        if (m_entry.primaryCode != model::primaryCodeOf(m_entry.lines) ||
            m_entry.changedCode != model::changedCodeOf(m_entry.lines))
            return translate("JournalImport", "本卦、之卦与各爻之值不符");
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
            return fillIn(translate("JournalImport", "%1 须为文字"), {name});
        into = value->get<std::string>();
        if (into.size() > limit)
            return fillIn(translate("JournalImport", "%1 过长"), {name});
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
            return translate("JournalImport", "momentMs 须为公元 1 至 9999 年间的毫秒数");
        m_entry.momentMs = moment->get<std::int64_t>();
        if (field("momentZone"))
            return readText("momentZone", m_entry.momentZone, kMaxShortText);
        return std::nullopt;
    }

    std::optional<std::string> readLines()
    {
        const json* lines = field("lines");
        if (!lines || !lines->is_array() || lines->size() != 6)
            return translate("JournalImport", "lines 须为六爻");
        for (std::size_t i = 0; i < 6; ++i) {
            const json& line = (*lines)[i];
            const std::string lineNumber = std::to_string(i + 1);
            const auto where = [&](const char* fault) {
                return fillIn(translate("JournalImport", fault), {lineNumber});
            };
            if (!line.is_object() || !line.contains("value") || !line["value"].is_number_integer())
                return where(QT_TRANSLATE_NOOP("JournalImport", "第%1爻缺少其值"));
            const auto value = line["value"].get<std::int64_t>();
            if (value < 6 || value > 9)
                return fillIn(translate("JournalImport", "第%1爻之值 %2 不在 6 至 9 之内"),
                              {lineNumber, std::to_string(value)});
            m_entry.lines[i].value = static_cast<int>(value);
            if (!line.contains("tosses") || !line["tosses"].is_array() || line["tosses"].size() > 3)
                return where(QT_TRANSLATE_NOOP("JournalImport", "第%1爻的 tosses 须为数组"));
            for (const json& toss : line["tosses"]) {
                if (!toss.is_number_integer() || toss.get<std::int64_t>() < 0 ||
                    toss.get<std::int64_t>() > 9)
                    return where(QT_TRANSLATE_NOOP("JournalImport", "第%1爻的 tosses 有误"));
                m_entry.lines[i].tosses.push_back(toss.get<int>());
            }
            if (!casting::tossesFit(*m_method, m_entry.lines[i]))
                return where(
                    QT_TRANSLATE_NOOP("JournalImport", "第%1爻的 tosses 与起卦法或其值不符"));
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

// Reads an export as the parser meets it. Of the top-level object only
// format and version are kept; each element of readings is built up alone,
// read into a JournalEntry once it is complete and handed on, then dropped.
class ExportReader final : public nlohmann::json_sax<json>
{
public:
    explicit ExportReader(const EntrySink& each) : m_each(each) {}

    // What the file was, once the parser has stopped.
    Result<void> result() const
    {
        if (m_jsonError)
            return fail(*m_jsonError);
        if (m_tooDeep)
            return fail(translate("JournalImport", "文件嵌套过深，不是 Lumora 导出的占卜记录"));
        if (!m_topIsObject || m_format != kFormat)
            return fail(translate("JournalImport", "文件不是 Lumora 导出的占卜记录"));
        if (m_version != kFormatVersion)
            return fail(translate("JournalImport", "占卜记录导出的版本不受支持"));
        if (!m_readingsSeen)
            return fail(translate("JournalImport", "文件中没有 readings 列表"));
        if (m_fault)
            return fail(*m_fault);
        return {};
    }

    bool null() override { return value(json(nullptr)); }
    bool boolean(bool v) override { return value(json(v)); }
    bool number_integer(number_integer_t v) override { return value(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return value(json(v)); }
    bool string(string_t& v) override
    {
        m_readingBytes += v.size();
        return value(json(std::move(v)));
    }
    bool binary(binary_t& v) override { return value(json(std::move(v))); }
    bool key(string_t& name) override
    {
        if (!m_open.empty()) {
            m_readingBytes += name.size();
            m_key = std::move(name);
        } else if (m_depth == 1) {
            m_topKey = std::move(name);
        }
        return true;
    }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        m_jsonError =
            dynamic_cast<const json::out_of_range*>(&error)
                ? translate("JournalImport", "文件中有超出范围的数，不是 Lumora 导出的占卜记录")
                : fillIn(translate("JournalImport", "文件不是有效的 JSON（第 %1 字节处有误）"),
                         {std::to_string(position)});
        return false;
    }

private:
    bool confirmed() const { return m_format == kFormat && m_version == kFormatVersion; }

    // Into the reading being built: its own value, or a member or element of
    // its innermost open container.
    bool addToReading(json value)
    {
        if (++m_readingValues > kMaxReadingValues || m_readingBytes > kMaxReadingBytes)
            return refuseReading(translate("JournalImport", "记录过大"));
        json& into = *m_open.back();
        json* added = nullptr;
        if (into.is_object()) {
            added = &into[m_key];
            *added = std::move(value);
        } else {
            into.push_back(std::move(value));
            added = &into.back();
        }
        if (added->is_structured())
            m_open.push_back(added);
        return true;
    }

    bool value(json v)
    {
        if (!m_open.empty())
            return addToReading(std::move(v));
        if (m_depth == 1 && m_topIsObject) {
            // Another file type, or another version, is not read on.
            if (m_topKey == "format") {
                m_format = std::move(v);
                return m_format == kFormat;
            }
            if (m_topKey == "version") {
                m_version = std::move(v);
                return m_version == kFormatVersion;
            }
        } else if (m_inReadings && m_depth == 2) {
            return finishReading(std::move(v));
        }
        return true;
    }

    bool open(json container)
    {
        if (++m_depth > kMaxDepth) {
            m_tooDeep = true;
            return false;
        }
        if (!m_open.empty())
            return addToReading(std::move(container));
        if (m_depth == 1) {
            m_topIsObject = container.is_object();
        } else if (m_depth == 2 && m_topIsObject && m_topKey == "readings") {
            m_inReadings = container.is_array();
            m_readingsSeen = m_readingsSeen || m_inReadings;
        } else if (m_depth == 3 && m_inReadings) {
            m_reading = std::move(container);
            m_open = {&m_reading};
            m_readingValues = m_readingBytes = 0;
        }
        return true;
    }

    bool close()
    {
        --m_depth;
        if (!m_open.empty()) {
            m_open.pop_back();
            return m_open.empty() ? finishReading(std::move(m_reading)) : true;
        }
        if (m_depth == 1)
            m_inReadings = false;
        return true;
    }

    bool finishReading(json value)
    {
        ++m_count;
        m_open.clear();
        m_readingValues = m_readingBytes = 0;
        if (m_fault)
            return true;
        JournalEntry entry;
        if (auto fault = EntryReader(value, entry).read())
            return refuseReading(*fault);
        if (Result<void> taken = m_each(entry); !taken) {
            m_fault = taken.error();
            return false;
        }
        return true;
    }

    // Until the file is known to be an export the reading goes on, so that a
    // file of another kind is said to be one.
    bool refuseReading(const std::string& fault)
    {
        if (!m_fault)
            m_fault = fillIn(translate("JournalImport", "第 %1 条记录有误：%2"),
                             {std::to_string(m_count + (m_open.empty() ? 0 : 1)), fault});
        m_open.clear();
        return !confirmed();
    }

    const EntrySink& m_each;
    int m_depth = 0; // containers open
    bool m_tooDeep = false;
    bool m_topIsObject = false;
    std::string m_topKey; // the member of the top-level object being read
    json m_format;
    json m_version;
    bool m_readingsSeen = false;
    bool m_inReadings = false;
    std::size_t m_count = 0; // elements of readings finished
    json m_reading;
    std::vector<json*> m_open; // the reading's containers still open, outermost first
    std::string m_key;         // the member of the innermost open object
    std::size_t m_readingValues = 0;
    std::size_t m_readingBytes = 0;
    std::optional<std::string> m_jsonError;
    std::optional<std::string> m_fault;
};

} // namespace

Result<void> writeJournalJson(std::ostream& out, const EntrySource& entries,
                              const chart::ChartSettings& settings)
{
    out << R"({"format":")" << kFormat << R"(","version":)" << kFormatVersion << R"(,"readings":[)";
    bool first = true;
    Result<void> written = entries([&](const JournalEntry& entry) {
        // Text that is not UTF-8 (a journal another program wrote into) is
        // exported with U+FFFD in place of its bad bytes rather than refused.
        out << (first ? "\n" : ",\n")
            << entryToJson(entry, settings).dump(-1, ' ', false, json::error_handler_t::replace);
        first = false;
        return Result<void>();
    });
    out << (first ? "]}\n" : "\n]}\n");
    return written;
}

std::string journalToJson(const std::vector<JournalEntry>& entries,
                          const chart::ChartSettings& settings)
{
    std::ostringstream out;
    static_cast<void>(writeJournalJson(out, entriesOf(entries), settings)); // a string takes all
    return std::move(out).str();
}

Result<void> readJournalJson(std::istream& in, const EntrySink& each)
{
    ExportReader reader(each);
    try {
        json::sax_parse(in, &reader);
    } catch (const json::exception& error) {
        // The parser reports its faults to the reader; nothing else is meant to throw.
        return fail(
            fillIn(translate("JournalImport", "文件无法读取为占卜记录（%1）"), {error.what()}));
    }
    return reader.result();
}

Result<std::vector<JournalEntry>> journalFromJson(const std::string& text)
{
    std::vector<JournalEntry> entries;
    std::istringstream in(text);
    const Result<void> read = readJournalJson(in, [&entries](const JournalEntry& entry) {
        entries.push_back(entry);
        return Result<void>();
    });
    if (!read)
        return fail(read.error());
    return entries;
}

} // namespace lumora::journal
