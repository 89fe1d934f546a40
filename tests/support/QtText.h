// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <ostream>

namespace lumora::test {

// Short for QString::fromUtf8 in expectations.
inline QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace lumora::test

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
