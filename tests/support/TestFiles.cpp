// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace lumora::test {

namespace fs = std::filesystem;

fs::path freshDirectory(const fs::path& base, const std::string& name)
{
    const fs::path dir = base / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void writeFile(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The immutable attribute of a directory; false where the file system or the
// process's capabilities do not allow it.
bool setImmutable(const fs::path& dir, bool on)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

UnwritableDirectory::UnwritableDirectory(fs::path dir) : m_dir(std::move(dir))
{
    std::error_code ec;
    fs::permissions(m_dir,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    if (::geteuid() == 0)
        m_immutable = setImmutable(m_dir, true);
    m_ok = ::access(m_dir.c_str(), W_OK) != 0 || m_immutable;
}

UnwritableDirectory::~UnwritableDirectory()
{
    if (m_immutable)
        setImmutable(m_dir, false);
    std::error_code ec;
    fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add, ec);
}

} // namespace lumora::test
