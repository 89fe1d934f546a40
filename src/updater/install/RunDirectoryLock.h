// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace lumora::update {

// One updater per run directory: an exclusive flock on runDir/update.lock,
// held for the lifetime of the object and released by the system when the
// process ends, however it ends. Programs this process starts do not inherit it.
class RunDirectoryLock
{
public:
    enum class Status
    {
        Held,       // this process is the run directory's updater
        Busy,       // another updater holds it
        Unwritable, // no lock file can be made: the run directory is read-only
    };

    explicit RunDirectoryLock(const std::filesystem::path& runDir);
    ~RunDirectoryLock();
    RunDirectoryLock(const RunDirectoryLock&) = delete;
    RunDirectoryLock& operator=(const RunDirectoryLock&) = delete;

    Status status() const { return m_status; }

private:
    int m_fd = -1;
    Status m_status = Status::Unwritable;
};

} // namespace lumora::update
