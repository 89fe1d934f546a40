// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/ZipExtractor.h"

#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kHostUnix = 3;

struct ArchiveCloser
{
    void operator()(void* zip) const { unzClose(zip); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Entry
{
    std::string name;
    bool directory = false;
    unsigned mode = 0; // permission bits from a Unix host, 0 when not given
};

// Reads the current entry's header and judges its name and type; false when
// the header cannot be read.
bool readEntry(unzFile zip, Entry& entry, bool& unsafe)
{
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    entry.name = name;
    entry.directory = !name.empty() && name.back() == '/';
    unsafe = !isSafeEntryName(name) || name.find('\0') != std::string::npos;
    if ((info.version >> 8) == kHostUnix) {
        const unsigned unixMode = static_cast<unsigned>(info.external_fa >> 16);
        const unsigned type = unixMode & S_IFMT;
        // Links and special files could point outside the scratch directory.
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            unsafe = true;
        if (type == S_IFDIR)
            entry.directory = true;
        entry.mode = unixMode & 0777;
    }
    return true;
}

ExtractResult writeEntry(unzFile zip, const Entry& entry, const fs::path& target,
                         WriteBack writeBack)
{
    std::error_code ec;
    if (entry.directory) {
        fs::create_directories(target, ec);
        return fs::is_directory(target) ? ExtractResult::Ok : ExtractResult::WriteFailed;
    }
    fs::create_directories(target.parent_path(), ec);
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return ExtractResult::Damaged;
    // A file already there is replaced, read-only or not.
    fs::remove(target, ec);
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out) {
        unzCloseCurrentFile(zip);
        return ExtractResult::WriteFailed;
    }
    std::vector<char> buffer(1 << 18);
    int n = 0;
    bool written = true;
    while ((n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out.get()) !=
            static_cast<std::size_t>(n)) {
            written = false;
            break;
        }
#ifdef __linux__
    // The later flush then finds little left to wait for.
    if (writeBack == WriteBack::Now && written && std::fflush(out.get()) == 0)
        ::sync_file_range(::fileno(out.get()), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    const bool closedOk = std::fclose(out.release()) == 0;
    // Closing reports a checksum mismatch once the whole entry was read.
    const int closeResult = unzCloseCurrentFile(zip);
    if (!written || !closedOk)
        return ExtractResult::WriteFailed;
    if (n < 0 || closeResult != UNZ_OK)
        return ExtractResult::Damaged;
    const unsigned mode = entry.mode != 0 ? (entry.mode | S_IRUSR | S_IWUSR) : 0644;
    ::chmod(target.c_str(), mode);
    return ExtractResult::Ok;
}

} // namespace

ExtractReport extractArchive(const fs::path& archive, const fs::path& destination,
                             WriteBack writeBack)
{
    Archive zip(unzOpen64(archive.c_str()));
    if (!zip)
        return {ExtractResult::NotAnArchive, {}};

    std::vector<Entry> entries;
    for (int status = unzGoToFirstFile(zip.get()); status != UNZ_END_OF_LIST_OF_FILE;
         status = unzGoToNextFile(zip.get())) {
        if (status != UNZ_OK)
            return {ExtractResult::Damaged, entries.empty() ? std::string() : entries.back().name};
        Entry entry;
        bool unsafe = false;
        if (!readEntry(zip.get(), entry, unsafe))
            return {ExtractResult::Damaged, {}};
        if (unsafe)
            return {ExtractResult::UnsafeEntry, entry.name};
        entries.push_back(std::move(entry));
    }

    std::error_code ec;
    fs::create_directories(destination, ec);
    if (!fs::is_directory(destination))
        return {ExtractResult::WriteFailed, {}};

    std::size_t index = 0;
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK;
         status = unzGoToNextFile(zip.get()), ++index) {
        const Entry& entry = entries.at(index);
        const ExtractResult result =
            writeEntry(zip.get(), entry, destination / entry.name, writeBack);
        if (result != ExtractResult::Ok)
            return {result, entry.name};
    }
    return {ExtractResult::Ok, {}};
}

} // namespace lumora::update
