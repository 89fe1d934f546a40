// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/PackageInstaller.h"
#include "PackageFixture.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/ZipExtractor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::snapshot;
using test::writeFile;
using test::ZipEntry;
using Files = std::map<std::string, std::string>;

unsigned modeOf(const fs::path& file)
{
    struct stat info
    {
    };
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A run directory with a few files of the old version, and a place outside it
// that an escaping entry would reach.
class PackageInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
        m_runDir = m_base / "run dir";
        writeFile(m_runDir / "readme.txt", "old readme");
        writeFile(m_runDir / "keep.txt", "kept");
        writeFile(m_runDir / "data" / "book.txt", "old book");
        m_keys = generateKeyPair();
    }

    // Writes the package where the download left it and signs it.
    InstallRequest package(const std::vector<ZipEntry>& entries,
                           const std::string& name = "temp.zip")
    {
        const fs::path zip = m_runDir / name;
        test::writeZip(zip, entries);
        return request(zip);
    }

    InstallRequest request(const fs::path& zip)
    {
        return {m_runDir, zip, signPackage(zip, m_keys.secretKeyHex).value(), m_keys.publicKeyHex};
    }

    Files oldRunDir() const
    {
        return {{"readme.txt", "old readme"},
                {"keep.txt", "kept"},
                {"data/", ""},
                {"data/book.txt", "old book"}};
    }

    fs::path m_base;
    fs::path m_runDir;
    KeyPair m_keys;
};

TEST_F(PackageInstallerTest, TopLevelFileAndFolderReplaceAndAdd)
{
    const auto request = package({{"readme.txt", "new readme"},
                                  {"data/book.txt", "new book"},
                                  {"data/more/notes.txt", "notes"},
                                  {".profile", "dot file"},
                                  {".git/config", "dot folder"},
                                  {"data/.cache/x", "dot folder below"}});

    EXPECT_EQ(installPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["readme.txt"] = "new readme";
    expected["data/book.txt"] = "new book";
    expected["data/more/"] = "";
    expected["data/more/notes.txt"] = "notes";
    expected[".profile"] = "dot file";
    // The scratch folder, its backups, the journal and the package are gone.
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST_F(PackageInstallerTest, ContentInOneTopLevelFolderStaysInThatFolder)
{
    const auto request =
        package({{"Lumora-1.0.0.2/", "", 040755}, {"Lumora-1.0.0.2/readme.txt", "new readme"}});

    EXPECT_EQ(installPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["Lumora-1.0.0.2/"] = "";
    expected["Lumora-1.0.0.2/readme.txt"] = "new readme";
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST_F(PackageInstallerTest, InstallsTheDownloadedFileNotALeftoverTempZip)
{
    writeFile(m_runDir / "temp.zip", "left by an earlier run");
    const auto request = package({{"readme.txt", "new readme"}}, "temp(1).zip");

    EXPECT_EQ(installPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["readme.txt"] = "new readme";
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST_F(PackageInstallerTest, FoldersOfTheUserNamedLikeTheScratchAreLeftAlone)
{
    writeFile(m_runDir / "temp" / "mine.txt", "the user's");
    fs::create_directory_symlink(m_base, m_runDir / "temp-link");
    const auto request = package({{"readme.txt", "new readme"}});

    EXPECT_EQ(installPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["readme.txt"] = "new readme";
    expected["temp/"] = "";
    expected["temp/mine.txt"] = "the user's";
    expected["temp-link"] = "-> " + m_base.string();
    EXPECT_EQ(snapshot(m_runDir), expected);
}

// Packages that must leave the run directory exactly as it was.
struct RefusedCase
{
    const char* name;
    std::vector<ZipEntry> entries;
    InstallResult expected;
    // Something of the old run directory that stands in the package's way.
    void (*obstruct)(const fs::path& runDir) = nullptr;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedPackageTest : public PackageInstallerTest,
                           public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedPackageTest, RunDirectoryUnchanged)
{
    // The escaping entries name this place; it must stay empty.
    fs::create_directories(m_base / "outside");
    if (GetParam().obstruct)
        GetParam().obstruct(m_runDir);
    const Files before = snapshot(m_runDir);
    const auto request = package(GetParam().entries);

    EXPECT_EQ(installPackage(request), GetParam().expected);
    EXPECT_EQ(snapshot(m_runDir), before); // the package is removed too
    EXPECT_TRUE(fs::is_empty(m_base / "outside"));
}

const RefusedCase kRefused[] = {
    {"ParentEntry",
     {{"readme.txt", "new"}, {"../outside/evil.txt", "x"}},
     InstallResult::UnsafeEntry},
    {"ParentInsideEntry",
     {{"readme.txt", "new"}, {"data/../../outside/evil.txt", "x"}},
     InstallResult::UnsafeEntry},
    {"AbsoluteEntry",
     {{"readme.txt", "new"}, {"/tmp/lumora-evil.txt", "x"}},
     InstallResult::UnsafeEntry},
    {"LinkEntry",
     {test::linkEntry("data", "../outside"), {"data/evil.txt", "x"}},
     InstallResult::UnsafeEntry},
    {"LinkToFile", {test::linkEntry("readme.txt", "/etc/passwd")}, InstallResult::UnsafeEntry},
    {"FolderWhereAFileGoes",
     {{"readme.txt", "new readme"}, {"fresh.txt", "new"}, {"data/zz", "a file"}},
     InstallResult::CopyFailed,
     [](const fs::path& runDir) {
         writeFile(runDir / "data" / "zz" / "inside.txt", "in the way");
     }},
    {"FileWhereAFolderGoes",
     {{"readme.txt", "new readme"}, {"keep.txt/inner.txt", "a folder"}},
     InstallResult::CopyFailed},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedPackageTest, ::testing::ValuesIn(kRefused),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PackageInstallerTest, DamagedArchiveInstallsNothing)
{
    const fs::path zip = m_runDir / "temp.zip";
    test::writeZip(zip, {{"readme.txt", "new readme"}, {"data/book.txt", "NEW BOOK CONTENT"}});
    // Damage the stored bytes of the second entry; its checksum no longer fits.
    std::string bytes = readFile(zip);
    const auto at = bytes.find("NEW BOOK");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'X';
    writeFile(zip, bytes);

    EXPECT_EQ(installPackage(request(zip)), InstallResult::DamagedArchive);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, FileThatIsNoArchiveInstallsNothing)
{
    const fs::path zip = m_runDir / "temp.zip";
    writeFile(zip, "<html>404</html>");

    EXPECT_EQ(installPackage(request(zip)), InstallResult::NotAnArchive);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, BadSignatureUnpacksNothing)
{
    auto request = package({{"readme.txt", "new readme"}});
    request.signatureHex = signPackage(m_runDir / "keep.txt", m_keys.secretKeyHex).value();

    EXPECT_EQ(installPackage(request), InstallResult::BadSignature);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, FileThatCannotBeSwappedInPutsBackTheOnesBefore)
{
    const auto request = package({{"readme.txt", "new readme"},
                                  {"fresh.txt", "new file"},
                                  {"added/file.txt", "new folder"},
                                  {"data/book.txt", "new book"}});
    // Once the first file is in, a folder appears where a later one goes.
    InstallHooks hooks;
    hooks.onStep = [&](InstallStep step, std::size_t swapped) {
        if (step == InstallStep::Swapping && swapped == 1)
            writeFile(m_runDir / "added" / "file.txt" / "x", "in the way");
    };

    EXPECT_EQ(installPackage(request, hooks), InstallResult::CopyFailed);

    Files expected = oldRunDir();
    expected["added/"] = "";
    expected["added/file.txt/"] = "";
    expected["added/file.txt/x"] = "in the way";
    EXPECT_EQ(snapshot(m_runDir), expected); // no backup, journal or scratch folder left
}

TEST_F(PackageInstallerTest, UnwritableRunDirectoryIsReported)
{
    const auto request = package({{"readme.txt", "new readme"}});
    const test::UnwritableDirectory readOnly(m_runDir);
    if (!readOnly.ok())
        GTEST_SKIP() << "cannot make a directory unwritable here";

    PackageInstaller installer(m_runDir);
    EXPECT_EQ(installer.prepare(request.package, request.signatureHex, request.publicKeyHex),
              InstallResult::FolderNotWritable);
    EXPECT_EQ(readFile(m_runDir / "readme.txt"), "old readme");
}

// The permissions an installed file ends with.
struct ModeCase
{
    const char* name;
    const char* path;
    unsigned oldMode;  // 0: the run directory has no such file
    unsigned zipMode;  // 0: made on Windows, no Unix mode bits
    unsigned expected; // permission bits afterwards
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class InstalledModeTest : public PackageInstallerTest,
                          public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(InstalledModeTest, FileEndsWithTheExpectedPermissions)
{
    const ModeCase& c = GetParam();
    const fs::path target = m_runDir / c.path;
    if (c.oldMode != 0) {
        writeFile(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), c.oldMode), 0);
    }
    const auto request = package({{c.path, "new", c.zipMode == 0 ? 0 : 0100000 | c.zipMode}});

    ASSERT_EQ(installPackage(request), InstallResult::Installed);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeOf(target), c.expected) << std::oct << modeOf(target);
}

const ModeCase kModes[] = {
    {"ReplacedKeepsItsOwn", "readme.txt", 0600, 0644, 0600},
    {"ReplacedReadOnlyStaysReadOnly", "data/book.txt", 0444, 0666, 0444},
    {"ReplacedProgramKeepsItsOwn", "Lumora", 0750, 0644, 0750},
    {"ReplacedProgramStaysExecutable", "update", 0644, 0755, 0755},
    {"NewTakesThePackagesBits", "tool.sh", 0, 0750, 0750},
    {"NewWithoutBitsIsReadable", "notes.txt", 0, 0, 0644},
    {"NewFolderFileWithoutBits", "more/notes.txt", 0, 0, 0644},
    {"NewMainProgramWithoutBits", "Lumora", 0, 0, 0755},
    {"NewUpdaterWithoutExecuteBit", "update", 0, 0644, 0755},
    {"NewBannerProgramWithoutBits", "LumoraBanner", 0, 0, 0755},
    {"ProgramNameBelowTheTopIsAFile", "data/Lumora", 0, 0, 0644},
};

INSTANTIATE_TEST_SUITE_P(Cases, InstalledModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ZipEntryNames, OnlyRelativeNamesWithoutParentsAreSafe)
{
    for (const char* safe : {"a.txt", "a/b/c.txt", "./a", "a..b", "..a/b", "dir/"})
        EXPECT_TRUE(isSafeEntryName(safe)) << safe;
    for (const char* unsafe : {"", "/a", "..", "../a", "a/../../b", "a/..", "//a"})
        EXPECT_FALSE(isSafeEntryName(unsafe)) << unsafe;
}

} // namespace
} // namespace lumora::update
