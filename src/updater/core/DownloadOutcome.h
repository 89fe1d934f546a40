#pragma once

#include <cstdint>
#include <string>

namespace lumora::update {

// How a task ended; valid from its event 4 on.
struct DownloadOutcome
{
    bool complete = false; // every byte of the file arrived and was stored
    bool stopped = false;  // ended by release()
    std::string savedPath; // the file created (savePath, or the new name after event 18)
    std::int64_t totalLength = 0;
    std::int64_t received = 0;
};

} // namespace lumora::update
