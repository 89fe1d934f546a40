#include "PackageFixture.h"

#include <zip.h>

#include <stdexcept>

namespace lumora::test {

namespace fs = std::filesystem;

void writeZip(const fs::path& path, const std::vector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot create " + path.string());
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        constexpr uLong kMadeOnUnix = 3 << 8 | 20;
        constexpr uLong kMadeOnWindows = 20;
        constexpr uLong kArchiveAttribute = 0x20;
        info.external_fa =
            entry.unixMode != 0 ? static_cast<uLong>(entry.unixMode) << 16 : kArchiveAttribute;
        if (zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    0, 0, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                    0, entry.unixMode != 0 ? kMadeOnUnix : kMadeOnWindows, 0,
                                    0) != ZIP_OK ||
            zipWriteInFileInZip(zip, entry.content.data(),
                                static_cast<unsigned>(entry.content.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK)
            throw std::runtime_error("cannot write " + entry.name);
    }
    zipClose(zip, nullptr);
}

std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = it->path().lexically_relative(dir).string();
        if (it->is_symlink())
            files[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            files[rel + "/"] = "";
        else
            files[rel] = readFile(it->path());
    }
    return files;
}

} // namespace lumora::test
