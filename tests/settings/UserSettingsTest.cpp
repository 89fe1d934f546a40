// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserSettings.h"

#include "support/TestFiles.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lumora::settings::UserSettings;
using namespace lumora;

namespace {

fs::path settingsFile(const std::string& name, const std::string& content)
{
    const fs::path dir = lumora::test::freshDirectory(LUMORA_TEST_TMP, name);
    const fs::path file = dir / "Lumora.ini";
    if (!content.empty())
        lumora::test::writeFile(file, content);
    return file;
}

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

struct FileCase
{
    const char* name;
    std::string content;
    bool banner;
    bool updateCheck;
    bool traditional;
    int studyZoom;
};

class UserSettingsFiles : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(UserSettingsFiles, ReadAsTheUserLeftThem)
{
    const FileCase& c = GetParam();
    UserSettings settings(q(settingsFile(c.name, c.content)));
    EXPECT_EQ(settings.bannerEnabled(), c.banner);
    EXPECT_EQ(settings.updateCheckEnabled(), c.updateCheck);
    EXPECT_EQ(settings.traditionalScript(), c.traditional);
    EXPECT_FALSE(settings.englishShown());
    EXPECT_EQ(settings.studyZoom(), c.studyZoom);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UserSettingsFiles,
    ::testing::Values(
        FileCase{"no_file", "", true, true, false, 100},
        FileCase{"set",
                 "[banner]\nenabled=false\n[updates]\ncheck=false\n[text]\ntraditional=true\n"
                 "[study]\nzoom=150\n",
                 false, false, true, 150},
        FileCase{"not_booleans",
                 "[banner]\nenabled=maybe\n[text]\ntraditional=2\n[study]\nzoom=big\n", true, true,
                 false, 100},
        FileCase{"zoom_out_of_range", "[study]\nzoom=9000\n", true, true, false, 300},
        FileCase{"garbage", std::string("\x01\xff[[[\n=\n\0zz", 12), true, true, false, 100}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UserSettings, TheBuildsBannerDefaultHoldsUntilTheUserChooses)
{
    const UserSettings::Defaults off{.banner = false};
    EXPECT_FALSE(UserSettings(q(settingsFile("banner_default_unset", "")), off).bannerEnabled());
    EXPECT_FALSE(
        UserSettings(q(settingsFile("banner_default_bad", "[banner]\nenabled=maybe\n")), off)
            .bannerEnabled());
    EXPECT_TRUE(
        UserSettings(q(settingsFile("banner_default_chosen", "[banner]\nenabled=true\n")), off)
            .bannerEnabled());
}

TEST(UserSettings, ValuesSurviveAReopenAndAnnounceTheirKey)
{
    const fs::path file = settingsFile("round_trip", "");
    {
        UserSettings settings(q(file));
        QSignalSpy changed(&settings, &UserSettings::changed);
        settings.setTraditionalScript(true);
        settings.setEnglishShown(true);
        settings.setBannerEnabled(false);
        settings.setStudyZoom(20);
        ASSERT_EQ(changed.count(), 4);
        EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("text/traditional"));
    }
    UserSettings reopened(q(file));
    EXPECT_TRUE(reopened.traditionalScript());
    EXPECT_TRUE(reopened.englishShown());
    EXPECT_FALSE(reopened.bannerEnabled());
    EXPECT_TRUE(reopened.updateCheckEnabled());
    EXPECT_EQ(reopened.studyZoom(), UserSettings::kStudyZoomMin);
}

// The schools' conventions: the common one unless a known key is written.
TEST(UserSettings, TheConventionsReadTheirKeysAndFallBackToTheCommonOne)
{
    using calendar::DayBoundary;
    using casting::NumbersMovingLine;
    using chart::ChangedKinship;
    const struct
    {
        const char* name;
        const char* content;
        DayBoundary boundary;
        ChangedKinship kinship;
        NumbersMovingLine numbers;
    } cases[] = {
        {"conventions_unset", "", DayBoundary::Midnight, ChangedKinship::PrimaryPalace,
         NumbersMovingLine::Sum},
        {"conventions_set",
         "[chart]\nday-boundary=zi-hour\nchanged-liuqin=own-palace\n"
         "[meihua]\nnumbers-moving-line=sum-and-hour\n",
         DayBoundary::ZiHour, ChangedKinship::OwnPalace, NumbersMovingLine::SumAndHour},
        {"conventions_unknown",
         "[chart]\nday-boundary=dawn\nchanged-liuqin=\n[meihua]\nnumbers-moving-line=1\n",
         DayBoundary::Midnight, ChangedKinship::PrimaryPalace, NumbersMovingLine::Sum},
    };
    for (const auto& c : cases) {
        UserSettings settings(q(settingsFile(c.name, c.content)));
        EXPECT_EQ(settings.dayBoundary(), c.boundary) << c.name;
        EXPECT_EQ(settings.changedKinship(), c.kinship) << c.name;
        EXPECT_EQ(settings.numbersMovingLine(), c.numbers) << c.name;
        EXPECT_EQ(settings.chartSettings().dayBoundary, c.boundary) << c.name;
    }

    const fs::path file = settingsFile("conventions_round_trip", "");
    {
        UserSettings settings(q(file));
        QSignalSpy changed(&settings, &UserSettings::changed);
        settings.setDayBoundary(DayBoundary::ZiHour);
        settings.setChangedKinship(ChangedKinship::OwnPalace);
        settings.setNumbersMovingLine(NumbersMovingLine::SumAndHour);
        ASSERT_EQ(changed.count(), 3);
        EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("chart/day-boundary"));
    }
    const UserSettings reopened(q(file));
    EXPECT_EQ(reopened.chartSettings().dayBoundary, DayBoundary::ZiHour);
    EXPECT_EQ(reopened.chartSettings().changedKinship, ChangedKinship::OwnPalace);
    EXPECT_EQ(reopened.numbersMovingLine(), NumbersMovingLine::SumAndHour);
}

// The interface's language: Chinese whatever the file holds but "en"; a
// language for the run goes over the file's without being written, until the
// reader chooses one. Each of the three choices is announced once, with all
// three as they now stand.
TEST(UserSettings, TheReadersChoicesAndTheLanguageForARun)
{
    using lumora::InterfaceLanguage;
    using lumora::ReaderChoices;
    for (const char* content : {"", "[interface]\nlanguage=fr\n", "[interface]\nlanguage=1\n"})
        EXPECT_EQ(UserSettings(q(settingsFile("language_default", content))).interfaceLanguage(),
                  InterfaceLanguage::Chinese)
            << content;
    const fs::path file = settingsFile("language", "[interface]\nlanguage= EN \n");
    UserSettings settings(q(file));
    EXPECT_EQ(settings.interfaceLanguage(), InterfaceLanguage::English);

    QSignalSpy choices(&settings, &UserSettings::readerChoicesChanged);
    settings.setLanguageForRun(InterfaceLanguage::Chinese);
    settings.setTraditionalScript(true);
    settings.setBannerEnabled(false); // not a reader's choice: not announced as one
    ASSERT_EQ(choices.count(), 2);
    EXPECT_EQ(choices.at(1).at(0).value<ReaderChoices>(),
              (ReaderChoices{lumora::Script::Traditional, InterfaceLanguage::Chinese, false}));
    EXPECT_EQ(UserSettings(q(file)).interfaceLanguage(), InterfaceLanguage::English);

    settings.setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(UserSettings(q(file)).interfaceLanguage(), InterfaceLanguage::Chinese);
    settings.setInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_TRUE(settings.readerChoices().english());
    EXPECT_TRUE(settings.readerChoices().leggeShown());
}

TEST(UserSettings, AFileThatCannotBeWrittenKeepsTheValueForTheRun)
{
    // A directory where the file should be: neither readable nor writable as a file.
    const fs::path file = settingsFile("blocked", "");
    fs::create_directory(file);
    UserSettings settings(q(file));
    EXPECT_TRUE(settings.bannerEnabled());
    settings.setBannerEnabled(false);
    EXPECT_FALSE(settings.bannerEnabled());
    EXPECT_NE(settings.status(), QSettings::NoError);
    EXPECT_TRUE(fs::is_directory(file));
}

} // namespace
