#pragma once

#include "support/TestFiles.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumora::test {

struct ZipEntry
{
    std::string name;
    std::string content; // a link's target for a link entry
    // Type and permission bits as a Unix zip stores them; 0 for an entry made
    // on Windows, which carries none.
    unsigned unixMode = 0100644;
};

inline ZipEntry linkEntry(std::string name, std::string target)
{
    return {std::move(name), std::move(target), 0120777};
}

// Writes the entries, stored uncompressed so a test can damage their bytes.
void writeZip(const std::filesystem::path& zip, const std::vector<ZipEntry>& entries);

// Every file below dir (relative path -> content); links as "-> target".
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir);

} // namespace lumora::test
