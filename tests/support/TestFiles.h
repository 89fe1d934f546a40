#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// A fresh, empty directory for one test.
std::filesystem::path freshDirectory(const std::filesystem::path& base, const std::string& name);

// Writes the bytes, making the parent directories.
void writeFile(const std::filesystem::path& file, const std::string& content);
// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace lumora::test
