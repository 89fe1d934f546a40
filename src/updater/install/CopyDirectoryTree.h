#pragma once

#include <filesystem>
#include <string>

namespace lumora::update {

struct CopyReport
{
    bool ok = true;
    std::string failedPath; // the destination path that could not be written
};

// Brings the files and folders of source into destination, replacing files of
// the same name: all files of a folder before its subfolders, depth first,
// folders whose name begins with "." skipped. All or nothing: each file
// replaces its target by a rename, and when one cannot be replaced the files
// already replaced get their old content back and the folders made are
// removed. The files of source are moved when it lies on the same file system
// (it is a scratch directory), so source is left incomplete.
CopyReport CopyDirectoryTree(const std::filesystem::path& source,
                             const std::filesystem::path& destination);

} // namespace lumora::update
