#include "app/UpdateSettingsWriter.h"

#include "lumora/BuildConfig.h"
#include "updater/core/UpdateSettings.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using lumora::app::writeUpdateSettings;
using lumora::test::readFile;

namespace {

fs::path freshDir(const std::string& name)
{
    return lumora::test::freshDirectory(LUMORA_TEST_TMP, name);
}

TEST(UpdateSettingsWriter, CreatesTheFileWithBothKeys)
{
    const fs::path dir = freshDir("new");
    writeUpdateSettings(dir);
    const auto settings = lumora::update::readUpdateSettings(dir);
    EXPECT_EQ(settings.address, lumora::config::kUpdateAddress);
    EXPECT_EQ(settings.installedVersion, lumora::config::kVersion);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left beside";
}

TEST(UpdateSettingsWriter, ReplacesOurKeysAndKeepsEverythingElse)
{
    const fs::path dir = freshDir("existing");
    std::ofstream(dir / "update.ini", std::ios::binary)
        << "; 用户的注释\n[其他]\n键=值\n\n[更新]\n; "
           "说明\n地址=http://old/\n版本号=0.9\n额外=保留\n";
    writeUpdateSettings(dir);
    writeUpdateSettings(dir); // a second start writes the same
    const std::string text = readFile(dir / "update.ini");
    for (const char* kept : {"; 用户的注释", "[其他]", "键=值", "; 说明", "额外=保留"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    EXPECT_EQ(text.find("http://old/"), std::string::npos);
    EXPECT_EQ(text.find("0.9"), std::string::npos);
    const auto settings = lumora::update::readUpdateSettings(dir);
    EXPECT_EQ(settings.address, lumora::config::kUpdateAddress);
    EXPECT_EQ(settings.installedVersion, lumora::config::kVersion);
}

TEST(UpdateSettingsWriter, MissingRunDirectoryIsIgnored)
{
    const fs::path dir = freshDir("gone") / "missing";
    writeUpdateSettings(dir);
    EXPECT_FALSE(fs::exists(dir));
}

} // namespace
