// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest as a server may send it: any bytes, read as GBK XML.
#include "updater/core/NoteBreaks.h"
#include "updater/core/UpdateManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lumora::update::UpdateManifest manifest = lumora::update::parseManifest(bytes);
    const std::string notes = lumora::update::expandNoteBreaks(manifest.notes);
    // Each marker of three characters becomes two: the notes never shrink by more.
    if (notes.size() < manifest.notes.size() / 3 * 2)
        std::abort();
    return 0;
}
