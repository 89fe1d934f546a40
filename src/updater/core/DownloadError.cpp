// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/DownloadError.h"

#include "base/Translation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumora::update {

namespace {

// "3.0 GB（3221225472 字节）": the rounded size a reader takes in, and the exact one.
std::string sizeText(std::int64_t bytes)
{
    constexpr double kMiB = 1024.0 * 1024.0;
    constexpr double kGiB = 1024.0 * kMiB;
    const double value = static_cast<double>(bytes);
    char rounded[32];
    if (value >= kGiB)
        std::snprintf(rounded, sizeof rounded, "%.1f GB", value / kGiB);
    else
        std::snprintf(rounded, sizeof rounded, "%.1f MB", value / kMiB);
    return fillIn(translate("DownloadError", "%1（%2 字节）"), {rounded, std::to_string(bytes)});
}

std::string statusText(std::int64_t code)
{
    return code >= 100 && code <= 999
               ? fillIn(translate("DownloadError", "（HTTP %1）"), {std::to_string(code)})
               : std::string();
}

std::string systemReason(std::int64_t code)
{
    switch (code) {
    case EACCES:
    case EPERM:
        return translate("DownloadError", "没有写入权限");
    case EROFS:
        return translate("DownloadError", "文件系统只读");
    case ENOSPC:
    case EDQUOT:
        return translate("DownloadError", "磁盘空间不足");
    case ENOENT:
    case ENOTDIR:
        return translate("DownloadError", "目录不存在");
    case EEXIST:
        return translate("DownloadError", "同名文件已存在");
    default:
        return std::strerror(static_cast<int>(code));
    }
}

} // namespace

bool isFinal(DownloadError error)
{
    switch (error) {
    case DownloadError::None:
    case DownloadError::ConnectFailed:
    case DownloadError::TimedOut:
    case DownloadError::ConnectionLost:
    case DownloadError::ServerBusy:
        return false;
    default:
        return true;
    }
}

std::string describeFailure(const DownloadFailure& f)
{
    switch (f.error) {
    case DownloadError::None:
        return {};
    case DownloadError::ConnectFailed:
        return translate("DownloadError", "无法连接到服务器");
    case DownloadError::TimedOut:
        return translate("DownloadError", "服务器没有及时回应");
    case DownloadError::ConnectionLost:
        return translate("DownloadError", "与服务器的连接中断了");
    case DownloadError::ServerBusy:
        return translate("DownloadError", "服务器暂时无法提供下载") + statusText(f.code);
    case DownloadError::UnsupportedProtocol:
        return translate("DownloadError", "下载地址或其跳转使用了不支持的协议");
    case DownloadError::TooManyRedirects:
        return translate("DownloadError", "下载地址跳转次数过多");
    case DownloadError::CertificateRejected:
        return translate("DownloadError", "服务器的证书未通过验证");
    case DownloadError::Refused:
        return translate("DownloadError", "服务器拒绝了请求") + statusText(f.code);
    case DownloadError::UnexpectedResponse:
        return translate("DownloadError", "服务器的回应无法用于下载") + statusText(f.code);
    case DownloadError::NoLength:
        return translate("DownloadError", "服务器没有告知文件的长度");
    case DownloadError::LengthContradicted:
        return translate("DownloadError", "服务器给出的文件长度前后矛盾");
    case DownloadError::TooLarge:
        return fillIn(translate("DownloadError", "更新包过大：需要 %1，上限为 %2"),
                      {sizeText(f.need), sizeText(f.limit)});
    case DownloadError::NoSpace:
        return fillIn(translate("DownloadError", "磁盘空间不足：更新包需要 %1，可用 %2"),
                      {sizeText(f.need), sizeText(f.limit)});
    case DownloadError::HtmlPage:
        return translate("DownloadError", "服务器送来的是网页，不是更新包");
    case DownloadError::SaveFileRefused:
        return fillIn(translate("DownloadError", "无法创建文件 %1：%2"),
                      {f.path, systemReason(f.code)});
    case DownloadError::WriteFailed:
        return fillIn(translate("DownloadError", "无法写入文件 %1：%2"),
                      {f.path, systemReason(f.code)});
    }
    return {};
}

} // namespace lumora::update
