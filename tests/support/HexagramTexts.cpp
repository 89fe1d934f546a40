// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HexagramTexts.h"

#include "support/SqliteFiles.h"

namespace lumora::test {

namespace {

const char* kTable = "CREATE TABLE 卦象 (id INTEGER PRIMARY KEY, 名称, 编码, 卦辞, 卦象, "
                     "上爻爻辞, 五爻爻辞, 四爻爻辞, 三爻爻辞, 二爻爻辞, 初爻爻辞);";

std::string rows(bool numericName)
{
    std::string sql;
    for (int bits = 0; bits < 64; ++bits) {
        std::string c;
        for (int n = 0; n < 6; ++n)
            c += (bits >> n) & 1 ? '1' : '0';
        const std::string name = numericName && c == "111111" ? "7" : "'名" + c + "'";
        const std::string image =
            c == "111111" ? "'象' || char(13, 10) || '" + c + "'" : "'象" + c + "'";
        sql += "INSERT INTO 卦象 (名称, 编码, 卦辞, 卦象, 上爻爻辞, 五爻爻辞, 四爻爻辞, 三爻爻辞, "
               "二爻爻辞, 初爻爻辞) VALUES (" +
               name + ", '" + c + "', '辞" + c + "', " + image + ", '上" + c + "', '五" + c +
               "', '四" + c + "', '三" + c + "', '二" + c + "', '初" + c + "');";
    }
    return sql;
}

} // namespace

std::filesystem::path writeHexagramTexts(const std::filesystem::path& dir)
{
    const auto path = dir / "六十四.db";
    writeSqliteFile(path, kTable + rows(false));
    return path;
}

std::filesystem::path writeNumericNameTexts(const std::filesystem::path& dir)
{
    const auto path = dir / "六十四.db";
    writeSqliteFile(path, kTable + rows(true));
    return path;
}

} // namespace lumora::test
