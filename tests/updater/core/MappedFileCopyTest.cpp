// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/MappedFileCopy.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

using namespace lumora::update;

namespace {

// A file of one page mapped three pages long: stores past the first page
// find no page of the file and raise SIGBUS, as a full disk would.
class ShortFile
{
public:
    explicit ShortFile(const std::string& name)
    {
        const auto path =
            lumora::test::freshDirectory(LUMORA_TEST_TMP, "mapped-copy") / (name + ".bin");
        m_page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_fd >= 0 && ::ftruncate(m_fd, static_cast<off_t>(m_page)) == 0) {
            void* map = ::mmap(nullptr, 3 * m_page, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
            if (map != MAP_FAILED)
                m_map = static_cast<char*>(map);
        }
    }
    ~ShortFile()
    {
        if (m_map != nullptr)
            ::munmap(m_map, 3 * m_page);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    char* map() const { return m_map; }
    std::size_t page() const { return m_page; }
    std::string firstPage() const
    {
        std::string bytes(m_page, '\0');
        return ::pread(m_fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(m_page)
                   ? bytes
                   : std::string();
    }

private:
    int m_fd = -1;
    char* m_map = nullptr;
    std::size_t m_page = 0;
};

void exitSeven(int)
{
    ::_exit(7);
}

} // namespace

TEST(MappedFileCopy, PageTheFileCannotGiveEndsTheCopyWithFalse)
{
    const ShortFile file("short");
    ASSERT_NE(file.map(), nullptr);
    const std::string bytes(2 * file.page(), 'x');
    EXPECT_TRUE(copyToMappedFile(file.map(), bytes.data(), file.page()));
    EXPECT_FALSE(copyToMappedFile(file.map(), bytes.data(), bytes.size()));
    EXPECT_EQ(file.firstPage(), std::string(file.page(), 'x')) << "the bytes before stay";
    // The thread copies on after a refusal.
    EXPECT_TRUE(copyToMappedFile(file.map() + 1, bytes.data(), file.page() - 1));
}

// A bus error outside a copy is none of the copy's business: it reaches the
// handler that was there before, or ends the process as it would have.
TEST(MappedFileCopyDeathTest, BusErrorElsewhereGoesWhereItWouldHaveGone)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto faultAfterACopy = [](bool ownHandler) {
        if (ownHandler)
            std::signal(SIGBUS, &exitSeven);
        const ShortFile file("elsewhere");
        const char byte = 'x';
        copyToMappedFile(file.map(), &byte, 1);
        file.map()[file.page()] = 'y';
        ::_exit(0);
    };
    EXPECT_EXIT(faultAfterACopy(true), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(faultAfterACopy(false), testing::KilledBySignal(SIGBUS), "");
}
