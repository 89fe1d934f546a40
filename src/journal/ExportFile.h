// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string_view>

namespace lumora::journal {

// Writes content to file whole or not at all: into a file of its own beside
// it, then renamed into place. The name must be new or name a regular file
// that may be written: a file without any write permission is left alone, as
// is anything that is not a regular file (a folder, a FIFO, a device). A link
// is followed: the file it names is replaced, the link stays. A replaced file
// keeps its permissions.
Result<void> replaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace lumora::journal
