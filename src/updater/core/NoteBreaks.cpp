// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/NoteBreaks.h"

#include <string_view>

namespace lumora::update {

std::string expandNoteBreaks(const std::string& notes)
{
    // In UTF-8 no byte of a multi-byte character is ASCII, so a plain scan never
    // takes part of a character for the marker.
    constexpr std::string_view kMarker = "\\r\\";
    std::string out;
    out.reserve(notes.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = notes.find(kMarker, pos);
        if (hit == std::string::npos)
            break;
        out.append(notes, pos, hit - pos).append("\r\n");
        pos = hit + kMarker.size();
    }
    out.append(notes, pos);
    return out;
}

} // namespace lumora::update
