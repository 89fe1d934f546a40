// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace lumora::test {

// Makes a directory unwritable for this process for the object's lifetime:
// no write permission, and for root (whom permissions do not stop) the
// immutable attribute. ok() is false where neither can be set.
class UnwritableDirectory
{
public:
    explicit UnwritableDirectory(std::filesystem::path dir);
    ~UnwritableDirectory();
    UnwritableDirectory(const UnwritableDirectory&) = delete;
    UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

    bool ok() const { return m_ok; }

private:
    std::filesystem::path m_dir;
    bool m_immutable = false;
    bool m_ok = false;
};

} // namespace lumora::test
