// SPDX-License-Identifier: GPL-3.0-or-later
// A package archive as a server may send it, unpacked into a run directory:
// whatever it holds, nothing lands outside that directory and no link is made.
#include "updater/install/ZipExtractor.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path& scratch()
{
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "lumora-fuzz-zip-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path archive = scratch() / "package.zip";
    const fs::path run = scratch() / "run";
    {
        std::ofstream file(archive, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The name check on its own, with the input as a name.
    lumora::update::isSafeEntryName(std::string(reinterpret_cast<const char*>(data), size));

    fs::create_directory(run);
    lumora::update::extractArchive(archive, run);
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch()))
        if (entry.path() != archive && entry.path() != run)
            std::abort(); // written beside the run directory
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(run))
        if (entry.is_symlink())
            std::abort();
    fs::remove_all(run);
    return 0;
}
