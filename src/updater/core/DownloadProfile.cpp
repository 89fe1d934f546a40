// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/DownloadProfile.h"

#include <utility>

namespace lumora::update {

TaskParam packageDownload(std::string url, std::string savePath)
{
    TaskParam param;
    param.url = std::move(url);
    param.savePath = std::move(savePath);
    param.connectionCount = 5;
    param.connectTimeout = 5000;
    param.sendTimeout = 5000;
    param.receiveTimeout = 10000;
    param.stopWait = 1000;
    param.receiveBlockSize = 10240;
    return param;
}

} // namespace lumora::update
