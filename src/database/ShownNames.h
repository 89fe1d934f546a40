// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"

#include <string>

namespace lumora::database {

struct HexagramEntry;
struct TrigramFacts;

// A hexagram's name as the reader reads it: in the chosen script, and in the
// English interface with its pinyin and Legge's title ("乾 qián · Khien").
std::string shownName(const HexagramEntry& entry, const ReaderChoices& choices);
// The name alone in the chosen script: 訟, 歸妹.
std::string scriptName(const HexagramEntry& entry, const ReaderChoices& choices);
// The full name in the chosen script: 天水訟.
std::string shownFullName(const HexagramEntry& entry, const ReaderChoices& choices);

} // namespace lumora::database
