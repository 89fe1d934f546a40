// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::update {

// Flushes a file's content and metadata, or a directory's entries, to the
// disk; false when it cannot be opened or flushed.
bool syncToDisk(const std::filesystem::path& path);

// syncToDisk for every path, several at a time so that the file system can
// commit them together; false when one fails.
bool syncAllToDisk(const std::vector<std::filesystem::path>& paths);

// The name writeFileDurably writes beside file before the rename; a crash can
// leave it behind.
std::filesystem::path besidePath(const std::filesystem::path& file);

// Replaces file with content so that after a crash it holds either its old or
// its new content: written beside, flushed, renamed over it, and the folder
// flushed.
bool writeFileDurably(const std::filesystem::path& file, const std::string& content);

} // namespace lumora::update
