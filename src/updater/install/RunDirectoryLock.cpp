// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/RunDirectoryLock.h"

#include "updater/install/RunDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumora::update {

RunDirectoryLock::RunDirectoryLock(const std::filesystem::path& runDir)
{
    const std::filesystem::path file = RunDirectory(runDir).lock();
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_status = Status::Held;
        return;
    }
    m_status = Status::Busy;
    ::close(m_fd);
    m_fd = -1;
}

RunDirectoryLock::~RunDirectoryLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace lumora::update
