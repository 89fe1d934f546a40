#pragma once

#include <QString>

#include <filesystem>
#include <ostream>
#include <string>

namespace lumora::test {

// A hexagram database with one row for each of the 64 codes whose texts name
// their field and code: 名称 "名<code>", 上爻爻辞 "上<code>" … 初爻爻辞
// "初<code>", 卦辞 "辞<code>", 卦象 "象<code>". Row 111111's 卦象 holds a
// "\r\n" line break.
std::filesystem::path writeHexagramTexts(const std::string& testName);

// The same table with 名称 of 111111 stored as a number.
std::filesystem::path writeNumericNameTexts(const std::string& testName);

// Short for QString::fromUtf8 in expectations.
inline QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace lumora::test

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
