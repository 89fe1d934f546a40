// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace lumora::update {

// The attributes of 最新版本/版本信息, as UTF-8. Empty when missing.
struct UpdateManifest
{
    std::string downloadAddress; // 下载地址
    std::string version;         // 版本号
    std::string notes;           // 升级说明
    std::string signature;       // 签名: hex of the package's Ed25519ph signature
};

// Parses a manifest written in GBK, whatever its XML declaration says. Never
// fails: a rejected document yields empty texts.
UpdateManifest parseManifest(std::string_view gbkBytes);

} // namespace lumora::update
