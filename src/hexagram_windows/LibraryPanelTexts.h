// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "hexagram_windows/PanelTexts.h"

namespace lumora::database {
struct HexagramLibrary;
struct Passage;
} // namespace lumora::database

namespace lumora::hexagram_windows {

// The panel's texts from the passages of the library, in one script, put
// together as table 卦象 holds them: a statement is the line text, "\n", its
// small image, and after the top line of 乾 and 坤 用九 / 用六 with theirs. A
// hexagram whose texts the library lacks in that script (an older database)
// comes from the fallback. With Legge's English shown, each passage has his
// English on the line under it; in the English interface the name has its
// pinyin and Legge's title.
class LibraryPanelTexts final : public PanelTexts
{
public:
    LibraryPanelTexts(const database::HexagramLibrary& library, bool traditional,
                      PanelTexts& fallback);
    LibraryPanelTexts(const database::HexagramLibrary& library, const ReaderChoices& choices,
                      PanelTexts& fallback);

    database::HexagramRecord lineTexts(const model::HexagramCode& code) override;
    std::string judgementAndImage(const model::HexagramCode& code) override;
    QString fixedText(const QString& simplified) const override;
    std::string trigramName(const std::string& key) const override;

private:
    std::string text(const database::Passage* passage) const;

    const database::HexagramLibrary& m_library;
    ReaderChoices m_choices;
    bool m_traditional;
    PanelTexts& m_fallback;
};

} // namespace lumora::hexagram_windows
