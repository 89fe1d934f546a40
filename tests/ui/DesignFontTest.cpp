// SPDX-License-Identifier: GPL-3.0-or-later
// Lumora's own Song faces: loaded from the run directory, first where the
// design's faces are missing, the second when a window asks for it, and
// between them holding every character Lumora ships.
#include "ui/DesignFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace lumora::ui {
namespace {

const std::filesystem::path kRunDir = LUMORA_RUN_DIR;

struct FamiliesCase
{
    const char* name;
    QStringList installed;
    bool loaded;
    QStringList expected;
};

class SongFamiliesTest : public ::testing::TestWithParam<FamiliesCase>
{
};

TEST_P(SongFamiliesTest, DesignFacesOnlyWhereInstalledThenOurs)
{
    const FamiliesCase& c = GetParam();
    EXPECT_EQ(songFamiliesFor([&](const QString& family) { return c.installed.contains(family); },
                              c.loaded),
              c.expected);
}

const QStringList kSystemSongs = {u"Noto Serif CJK SC"_s, u"AR PL UMing CN"_s};

INSTANTIATE_TEST_SUITE_P(
    Systems, SongFamiliesTest,
    ::testing::Values(
        FamiliesCase{"NoDesignFace", {}, true, QStringList{u"Lumora Song"_s} + kSystemSongs},
        FamiliesCase{"SimSunOnly",
                     {u"SimSun"_s},
                     true,
                     QStringList{u"SimSun"_s, u"Lumora Song"_s} + kSystemSongs},
        FamiliesCase{"Both",
                     {u"SimSun"_s, u"宋体"_s},
                     true,
                     QStringList{u"宋体"_s, u"SimSun"_s, u"Lumora Song"_s} + kSystemSongs},
        FamiliesCase{"OursNotLoaded", {u"宋体"_s}, false, QStringList{u"宋体"_s} + kSystemSongs}),
    [](const ::testing::TestParamInfo<FamiliesCase>& testCase) {
        return std::string(testCase.param.name);
    });

// The tables that only the second face serves.
const QStringList kLaterTables = {u"传"_s, u"传文"_s,     u"传文英文"_s, u"卦传"_s,
                                  u"注"_s, u"本义异文"_s, u"经文英文"_s};

// Every character of every text value in the shipped database: of the tables
// shown at start, or of the later ones.
QSet<char32_t> databaseCharacters(bool later)
{
    QSet<char32_t> characters;
    sqlite3* db = nullptr;
    const std::string path = (kRunDir / "六十四.db").string();
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        if (kLaterTables.contains(table) != later)
            continue;
        const QByteArray select =
            "SELECT * FROM \"" + QString(table).replace(u'"', u"\"\""_s).toUtf8() + '"';
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, select.constData(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                if (sqlite3_column_type(rows, column) != SQLITE_TEXT)
                    continue;
                const QString text = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
                for (char32_t c : text.toUcs4())
                    if (c >= 0x20)
                        characters.insert(c);
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return characters;
}

// The faces that a text is drawn with in font.
QStringList facesOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

class DesignFontTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_loaded = loadDesignFonts(kRunDir / "fonts"); }
    static bool s_loaded;
};

bool DesignFontTest::s_loaded = false;

TEST_F(DesignFontTest, LoadedAndFirstWhereTheDesignFacesAreMissing)
{
    ASSERT_TRUE(s_loaded);
    // No test machine has 宋体 or SimSun.
    EXPECT_EQ(songFamilies().value(0), u"Lumora Song"_s);
    EXPECT_EQ(QFontInfo(songFont(14)).family(), u"Lumora Song"_s);
    const QFontInfo title(songFont(24, QFont::Bold));
    EXPECT_EQ(title.family(), u"Lumora Song"_s);
    EXPECT_EQ(title.styleName(), u"Bold"_s); // a face of its own, not a synthetic bold
}

// Every one that its source face has: the few it lacks (trigram and hexagram
// symbols, a few rare characters of the notes) come from the system's fonts.
// The texts shown at start are all in the first face; the other wings, the
// commentaries and the rest of Legge's English in one face or the other,
// once a window has asked for the second.
TEST_F(DesignFontTest, HoldsEveryCharacterOfTheShippedTextsThatItsSourceHas)
{
    ASSERT_TRUE(s_loaded);
    const QSet<char32_t> atStart = databaseCharacters(false);
    const QSet<char32_t> later = databaseCharacters(true);
    ASSERT_GT(atStart.size(), 500);
    ASSERT_GT(later.size(), 500);
    EXPECT_FALSE(songFamilies().contains(u"Lumora Song Classics"_s));
    ASSERT_TRUE(loadClassicFonts());
    EXPECT_EQ(songFamilies().indexOf(u"Lumora Song Classics"_s),
              songFamilies().indexOf(u"Lumora Song"_s) + 1);
    QFont classicsFont(u"Lumora Song Classics"_s);
    const QRawFont classics = QRawFont::fromFont(classicsFont);
    ASSERT_EQ(classics.familyName(), u"Lumora Song Classics"_s);
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        const QRawFont face = QRawFont::fromFont(songFont(14, weight));
        ASSERT_EQ(face.familyName(), u"Lumora Song"_s);
        QFont sourceFont(u"Noto Serif CJK SC"_s);
        sourceFont.setWeight(weight);
        const QRawFont source = QRawFont::fromFont(sourceFont);
        ASSERT_EQ(source.familyName(), u"Noto Serif CJK SC"_s);
        QString missing, missingLater;
        for (char32_t c : atStart)
            if (source.supportsCharacter(c) && !face.supportsCharacter(c))
                missing += QString::fromUcs4(&c, 1);
        for (char32_t c : later)
            if (source.supportsCharacter(c) && !face.supportsCharacter(c) &&
                !classics.supportsCharacter(c))
                missingLater += QString::fromUcs4(&c, 1);
        EXPECT_TRUE(missing.isEmpty()) << weight << ": " << missing.toStdString();
        EXPECT_TRUE(missingLater.isEmpty()) << weight << ": " << missingLater.toStdString();
    }
    // The second face holds only what the first lacks, and the design font
    // draws those from it.
    const QRawFont first = QRawFont::fromFont(songFont(14));
    QString onlyLater;
    for (char32_t c : later) {
        EXPECT_FALSE(c > 0x7F && first.supportsCharacter(c) && classics.supportsCharacter(c))
            << QString::fromUcs4(&c, 1).toStdString();
        if (onlyLater.isEmpty() && classics.supportsCharacter(c))
            onlyLater = QString::fromUcs4(&c, 1);
    }
    ASSERT_FALSE(onlyLater.isEmpty());
    EXPECT_EQ(facesOf(onlyLater, songFont(14)), QStringList{u"Lumora Song Classics"_s})
        << onlyLater.toStdString();
}

TEST_F(DesignFontTest, DefaultGuiFontTakesChineseFromOurFaceAndKeepsItsLatin)
{
    ASSERT_TRUE(s_loaded);
    const QFont gui = QApplication::font();
    ASSERT_EQ(gui.families().size(), 2);
    EXPECT_EQ(gui.families().at(1), u"Lumora Song"_s);
    EXPECT_EQ(facesOf(u"确定"_s, gui), QStringList{u"Lumora Song"_s});
    EXPECT_EQ(facesOf(u"OK"_s, gui), QStringList{gui.families().at(0)});
}

} // namespace
} // namespace lumora::ui
