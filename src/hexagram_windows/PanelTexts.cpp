// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/PanelTexts.h"

#include "database/HexagramDatabase.h"
#include "model/Trigrams.h"

#include <QCoreApplication>

namespace lumora::hexagram_windows {

QString PanelTexts::fixedText(const QString& simplified) const
{
    // The prefixes are marked for the catalogue where they are written.
    return QCoreApplication::translate("PanelText", simplified.toUtf8().constData());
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
