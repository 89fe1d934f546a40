/*
 * Converts test text with a single iconv call and throws std::runtime_error if that call fails.
 */
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

// UTF-8 test text as the GBK bytes a server would send.
inline std::string toGbk(const std::string& utf8)
{
    // GB18030 extends GBK, so characters outside GBK convert as well, some to four bytes.
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    // Room for the worst growth, a two-byte UTF-8 character becoming four bytes.
    std::string out(utf8.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        throw std::runtime_error("not convertible to GBK");
    // dstLeft counts the unused tail, which is cut off here.
    out.resize(out.size() - dstLeft);
    return out;
}
