// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/PanelTexts.h"

#include "database/HexagramDatabase.h"
#include "model/Trigrams.h"

namespace lumora::hexagram_windows {

QString PanelTexts::fixedText(const QString& simplified) const
{
    return simplified;
}

std::string PanelTexts::trigramName(const std::string& key) const
{
    return model::trigramName(key);
}

database::HexagramRecord DatabasePanelTexts::lineTexts(const model::HexagramCode& code)
{
    return m_database.lookupLineTexts(code);
}

std::string DatabasePanelTexts::judgementAndImage(const model::HexagramCode& code)
{
    return m_database.lookupJudgementAndImage(code);
}

} // namespace lumora::hexagram_windows
