// SPDX-License-Identifier: GPL-3.0-or-later
// update.ini as a user or another program may leave it, rewritten as Lumora
// does at its start: the updater reads back the values written, and a second
// start changes nothing.
#include "updater/core/UpdateSettings.h"
#include "updater/core/UpdateSettingsText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string kAddress = "http://update.example/update/";
const std::string kVersion = "1.0.0.1";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto written = lumora::update::rewriteUpdateSettings(text, kAddress, kVersion);
    if (!written)
        return 0;
    const lumora::update::UpdateSettings read = lumora::update::parseUpdateSettings(*written);
    if (read.address != kAddress || read.installedVersion != kVersion)
        std::abort(); // the updater would not find what Lumora wrote
    if (lumora::update::rewriteUpdateSettings(*written, kAddress, kVersion) != written)
        std::abort(); // a second start would change the file again
    return 0;
}
