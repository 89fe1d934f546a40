// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/DownloadError.h"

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
    return std::string(rounded) + "（" + std::to_string(bytes) + " 字节）";
}

std::string statusText(std::int64_t code)
{
    return code >= 100 && code <= 999 ? "（HTTP " + std::to_string(code) + "）" : std::string();
}

std::string systemReason(std::int64_t code)
{
    switch (code) {
    case EACCES:
    case EPERM:
        return "没有写入权限";
    case EROFS:
        return "文件系统只读";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case ENOENT:
    case ENOTDIR:
        return "目录不存在";
    case EEXIST:
        return "同名文件已存在";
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
        return "无法连接到服务器";
    case DownloadError::TimedOut:
        return "服务器没有及时回应";
    case DownloadError::ConnectionLost:
        return "与服务器的连接中断了";
    case DownloadError::ServerBusy:
        return "服务器暂时无法提供下载" + statusText(f.code);
    case DownloadError::UnsupportedProtocol:
        return "下载地址或其跳转使用了不支持的协议";
    case DownloadError::TooManyRedirects:
        return "下载地址跳转次数过多";
    case DownloadError::CertificateRejected:
        return "服务器的证书未通过验证";
    case DownloadError::Refused:
        return "服务器拒绝了请求" + statusText(f.code);
    case DownloadError::UnexpectedResponse:
        return "服务器的回应无法用于下载" + statusText(f.code);
    case DownloadError::NoLength:
        return "服务器没有告知文件的长度";
    case DownloadError::LengthContradicted:
        return "服务器给出的文件长度前后矛盾";
    case DownloadError::TooLarge:
        return "更新包过大：需要 " + sizeText(f.need) + "，上限为 " + sizeText(f.limit);
    case DownloadError::NoSpace:
        return "磁盘空间不足：更新包需要 " + sizeText(f.need) + "，可用 " + sizeText(f.limit);
    case DownloadError::HtmlPage:
        return "服务器送来的是网页，不是更新包";
    case DownloadError::SaveFileRefused:
        return "无法创建文件 " + f.path + "：" + systemReason(f.code);
    case DownloadError::WriteFailed:
        return "无法写入文件 " + f.path + "：" + systemReason(f.code);
    }
    return {};
}

} // namespace lumora::update
