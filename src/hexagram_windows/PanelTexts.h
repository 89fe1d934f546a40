// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/HexagramRecord.h"
#include "model/HexagramCode.h"

#include <QString>

#include <string>

namespace lumora::database {
class HexagramDatabase;
} // namespace lumora::database

namespace lumora::hexagram_windows {

// Where the texts of a hexagram panel come from, and the script of the fixed
// texts that the fill writes around them.
class PanelTexts
{
public:
    virtual ~PanelTexts() = default;

    // The name and the six statements; empty texts for a code without a row. Throws
    // database::DataTypeError.
    virtual database::HexagramRecord lineTexts(const model::HexagramCode& code) = 0;
    // 卦辞 + "\r\n\r\n" + 卦象. Throws database::DataTypeError.
    virtual std::string judgementAndImage(const model::HexagramCode& code) = 0;
    // A fixed text of the fill ("本卦：", "爻辞：" …, context "PanelText") in
    // the interface's language and in this script.
    virtual QString fixedText(const QString& simplified) const;
    // The name of a three-line key; the empty text for anything else.
    virtual std::string trigramName(const std::string& key) const;
};

// Table 卦象 as it stands, in simplified characters.
class DatabasePanelTexts final : public PanelTexts
{
public:
    explicit DatabasePanelTexts(database::HexagramDatabase& database) : m_database(database) {}

    database::HexagramRecord lineTexts(const model::HexagramCode& code) override;
    std::string judgementAndImage(const model::HexagramCode& code) override;

private:
    database::HexagramDatabase& m_database;
};

} // namespace lumora::hexagram_windows
