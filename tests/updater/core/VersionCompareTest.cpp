// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/VersionCompare.h"
#include "updater/core/NoteBreaks.h"

#include <gtest/gtest.h>

using lumora::update::expandNoteBreaks;
using lumora::update::isNewerVersion;

namespace {

struct VersionCase
{
    std::string offered;
    std::string installed;
    bool newer;
};

class VersionCompareTest : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionCompareTest, ComparesDottedComponents)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(isNewerVersion(c.offered, c.installed), c.newer)
        << '"' << c.offered << "\" against \"" << c.installed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCompareTest,
    ::testing::Values(VersionCase{"1.0.0.2", "1.0.0.1", true},
                      VersionCase{"1.0.0.10", "1.0.0.9", true},  // numeric, not byte-wise
                      VersionCase{"1.0.0.9", "1.0.0.10", false}, // no downgrade
                      VersionCase{"1.0.0.1", "1.0.0.1", false}, VersionCase{"", "1.0.0.1", false},
                      VersionCase{"", "", false},
                      VersionCase{"1.0.0.1", "", true}, // no installed version recorded
                      VersionCase{"2", "1.9.9.9", true}, VersionCase{"1.0", "1.0.0.0", false},
                      VersionCase{"1.0.0.1", "1.0", true},
                      VersionCase{"1.0.0.01", "1.0.0.1", false},
                      VersionCase{"1.99999999999999999999999", "1.9", true}, // beyond 64 bits
                      VersionCase{"1.0.0.1 ", "1.0.0.1", false},             // malformed
                      VersionCase{"1..2", "1.0", false}, VersionCase{"1.0.", "0.9", false},
                      VersionCase{"v2", "v1", true}, VersionCase{"2.0", "1.0-beta", false}));

struct NotesCase
{
    std::string notes;
    std::string expanded;
};

class NoteBreaksTest : public ::testing::TestWithParam<NotesCase>
{
};

TEST_P(NoteBreaksTest, ReplacesEveryMarkerLeftToRight)
{
    EXPECT_EQ(expandNoteBreaks(GetParam().notes), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteBreaksTest,
    ::testing::Values(NotesCase{"a\\r\\b", "a\r\nb"}, NotesCase{"\\r\\r\\", "\r\nr\\"},
                      NotesCase{"", ""}, NotesCase{"\\r", "\\r"}, NotesCase{"\\r\\", "\r\n"},
                      NotesCase{"修正\\r\\新增\\r\\\\r\\", "修正\r\n新增\r\n\r\n"}));

} // namespace
