// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GbkText.h"

#include <iconv.h>

#include <stdexcept>

namespace lumora::test {

std::string toGbk(const std::string& utf8)
{
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("not convertible to GBK");
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace lumora::test
