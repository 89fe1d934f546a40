// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/PanelTexts.h"

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::hexagram_windows {

// The panel's texts from the passages of the library, in one script, put
// together as table 卦象 holds them: a statement is the line text, "\n", its
// small image, and after the top line of 乾 and 坤 用九 / 用六 with theirs. A
// hexagram whose texts the library lacks in that script (an older database)
// comes from the fallback.
class LibraryPanelTexts final : public PanelTexts
{
public:
    LibraryPanelTexts(const database::HexagramLibrary& library, bool traditional,
                      PanelTexts& fallback);

    database::HexagramRecord lineTexts(const model::HexagramCode& code) override;
    std::string judgementAndImage(const model::HexagramCode& code) override;
    QString fixedText(const QString& simplified) const override;
    std::string trigramName(const std::string& key) const override;

private:
    const database::HexagramLibrary& m_library;
    bool m_traditional;
    PanelTexts& m_fallback;
};

} // namespace lumora::hexagram_windows
