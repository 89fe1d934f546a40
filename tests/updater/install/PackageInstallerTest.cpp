#include "updater/install/PackageInstaller.h"
#include "PackageFixture.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/ZipExtractor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::snapshot;
using test::writeFile;
using test::ZipEntry;
using Files = std::map<std::string, std::string>;

// A run directory with a few files of the old version, and a place outside it
// that an escaping entry would reach.
class PackageInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = test::freshDirectory(LUMORA_TEST_TMP,
                                      std::string(info->test_suite_name()) + "." + info->name());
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
    fs::permissions(m_runDir / "readme.txt", fs::perms::owner_read | fs::perms::group_read);
    const auto request = package({{"readme.txt", "new readme"},
                                  {"data/book.txt", "new book"},
                                  {"data/more/notes.txt", "notes"},
                                  {"Lumora", "#!/bin/sh\n", 0100755},
                                  {".profile", "dot file"},
                                  {".git/config", "dot folder"},
                                  {"data/.cache/x", "dot folder below"}});

    EXPECT_EQ(InstallPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["readme.txt"] = "new readme";
    expected["data/book.txt"] = "new book";
    expected["data/more/"] = "";
    expected["data/more/notes.txt"] = "notes";
    expected["Lumora"] = "#!/bin/sh\n";
    expected[".profile"] = "dot file";
    EXPECT_EQ(snapshot(m_runDir), expected); // scratch dir and package gone too
    EXPECT_TRUE((fs::status(m_runDir / "Lumora").permissions() & fs::perms::owner_exec) !=
                fs::perms::none);
    EXPECT_TRUE((fs::status(m_runDir / "readme.txt").permissions() & fs::perms::owner_write) !=
                fs::perms::none);
}

TEST_F(PackageInstallerTest, ContentInOneTopLevelFolderStaysInThatFolder)
{
    const auto request =
        package({{"Lumora-1.0.0.2/", "", 040755}, {"Lumora-1.0.0.2/readme.txt", "new readme"}});

    EXPECT_EQ(InstallPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["Lumora-1.0.0.2/"] = "";
    expected["Lumora-1.0.0.2/readme.txt"] = "new readme";
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST_F(PackageInstallerTest, InstallsTheDownloadedFileNotALeftoverTempZip)
{
    writeFile(m_runDir / "temp.zip", "left by an earlier run");
    const auto request = package({{"readme.txt", "new readme"}}, "temp(1).zip");

    EXPECT_EQ(InstallPackage(request), InstallResult::Installed);

    Files expected = oldRunDir();
    expected["readme.txt"] = "new readme";
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST_F(PackageInstallerTest, LeftoverScratchLinkIsNotFollowed)
{
    const fs::path outside = m_base / "outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, m_runDir / "temp");
    const auto request = package({{"readme.txt", "new readme"}});

    EXPECT_EQ(InstallPackage(request), InstallResult::Installed);
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(readFile(m_runDir / "readme.txt"), "new readme");
}

// Packages that must leave the run directory exactly as it was.
struct RefusedCase
{
    const char* name;
    std::vector<ZipEntry> entries;
    InstallResult expected;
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
    const auto request = package(GetParam().entries);

    EXPECT_EQ(InstallPackage(request), GetParam().expected);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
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

    EXPECT_EQ(InstallPackage(request(zip)), InstallResult::DamagedArchive);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, FileThatIsNoArchiveInstallsNothing)
{
    const fs::path zip = m_runDir / "temp.zip";
    writeFile(zip, "<html>404</html>");

    EXPECT_EQ(InstallPackage(request(zip)), InstallResult::NotAnArchive);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, BadSignatureUnpacksNothing)
{
    auto request = package({{"readme.txt", "new readme"}});
    request.signatureHex = signPackage(m_runDir / "keep.txt", m_keys.secretKeyHex).value();

    EXPECT_EQ(InstallPackage(request), InstallResult::BadSignature);
    EXPECT_EQ(snapshot(m_runDir), oldRunDir());
}

TEST_F(PackageInstallerTest, TargetThatCannotBeReplacedRestoresEveryFile)
{
    // A folder stands where the package puts a file: that file cannot be
    // replaced, after the top-level files already were.
    writeFile(m_runDir / "data" / "zz" / "inside.txt", "in the way");
    const auto request = package({{"readme.txt", "new readme"},
                                  {"fresh.txt", "new file"},
                                  {"added/file.txt", "new folder"},
                                  {"data/book.txt", "new book"},
                                  {"data/zz", "a file"}});

    EXPECT_EQ(InstallPackage(request), InstallResult::CopyFailed);

    Files expected = oldRunDir();
    expected["data/zz/"] = "";
    expected["data/zz/inside.txt"] = "in the way";
    EXPECT_EQ(snapshot(m_runDir), expected); // no backup or staged file left either
}

TEST(ZipEntryNames, OnlyRelativeNamesWithoutParentsAreSafe)
{
    for (const char* safe : {"a.txt", "a/b/c.txt", "./a", "a..b", "..a/b", "dir/"})
        EXPECT_TRUE(isSafeEntryName(safe)) << safe;
    for (const char* unsafe : {"", "/a", "..", "../a", "a/../../b", "a/..", "//a"})
        EXPECT_FALSE(isSafeEntryName(unsafe)) << unsafe;
}

} // namespace
} // namespace lumora::update
