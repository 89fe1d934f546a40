// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/GbkDecoder.h"

#include <iconv.h>

#include <cerrno>

namespace lumora::update {

std::optional<std::string> gbkToUtf8(std::string_view gbk)
{
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    out.resize(gbk.size() * 2 + 16);
    char* in = const_cast<char*>(gbk.data());
    std::size_t inLeft = gbk.size();
    std::size_t written = 0;
    bool ok = true;
    while (inLeft > 0) {
        char* dst = out.data() + written;
        std::size_t dstLeft = out.size() - written;
        const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        written = out.size() - dstLeft;
        if (rc != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        ok = false; // EILSEQ or a truncated character at the end
        break;
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(written);
    return out;
}

} // namespace lumora::update
