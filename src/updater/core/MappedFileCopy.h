// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace lumora::update {

// Copies bytes into a shared mapping of a file. A page the file system cannot
// give (a full disk, or a file cut short by someone else) is a SIGBUS at the
// store; here it ends the copy with false instead, the bytes before it copied.
// Faults elsewhere go to the handler that was there before.
bool copyToMappedFile(char* to, const char* from, std::size_t length);

} // namespace lumora::update
