// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/Journal.h"
#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"

#include <filesystem>
#include <string>

namespace lumora::test {

// A reading as a cast would give it: values bottom first ("789968"), tosses
// made to fit the method, codes from the values.
journal::JournalEntry sampleEntry(const std::string& method, const std::string& values,
                                  std::int64_t castAtMs, const std::string& question);

// Hexagram names as the library gives them, made up from the code.
journal::EntryNames sampleNames();

} // namespace lumora::test
