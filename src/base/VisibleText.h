// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

// Text from outside (a file, a command line, another program's journal) made
// safe to show on a terminal or in a file meant for reading: every control
// character becomes its picture (ESC ␛, NUL ␀, DEL ␡; line feed, carriage
// return and tab stay when lineBreaks says so), C1 controls and bytes that are
// not UTF-8 become U+FFFD. Nothing else changes.
inline std::string visibleText(std::string_view text, bool lineBreaks = true)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        if (lead < 0x20 || lead == 0x7F) {
            if (lineBreaks && (lead == '\n' || lead == '\r' || lead == '\t'))
                out += static_cast<char>(lead);
            else // U+2400 + c, and U+2421 for DEL
                out += {'\xE2', '\x90', static_cast<char>(lead == 0x7F ? 0xA1 : 0x80 + lead)};
            ++i;
            continue;
        }
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of the sequence, its first code point and the least it
        // must reach: overlong forms, surrogates and anything past U+10FFFF
        // are not UTF-8.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        std::uint32_t point = length == 4   ? lead & 0x07u
                              : length == 3 ? lead & 0x0Fu
                                            : lead & 0x1Fu;
        bool valid = length != 0 && lead < 0xF5 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            point = (point << 6) | (byte(i + k) & 0x3Fu);
        }
        const std::uint32_t least = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
        valid = valid && point >= least && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        if (!valid) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (point <= 0x9F) // C1 controls
            out += kReplacement;
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// A piece of outside input quoted in a message: shown as visibleText on one
// line, cut after maxCharacters code points with "…".
inline std::string echoed(std::string_view input, std::size_t maxCharacters = 40)
{
    const std::string visible = visibleText(input, false);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if ((static_cast<unsigned char>(visible[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == maxCharacters)
            return visible.substr(0, i) + "…";
    }
    return visible;
}

} // namespace lumora
