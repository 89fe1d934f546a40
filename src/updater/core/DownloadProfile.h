// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/TaskParam.h"

#include <string>

namespace lumora::update {

// The task that fetches an update package: five connections, 5 s to connect
// and as long to send a request, 10 s for each receive, blocks of 10240
// bytes, 1 s for the connections to stop. The update session, the download
// tool and the tests start from it.
TaskParam packageDownload(std::string url, std::string savePath);

} // namespace lumora::update
