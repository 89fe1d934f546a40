// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation catalogue where it is only named (a table
// of methods, a constant): lupdate reads the context and the text, the code
// keeps the source text and translates it where it is shown, with
// lumora::translate(context, text). Qt's own definition is the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lumora {

// Turns a source text (the Chinese of the designs) into the interface's
// language and script. The program installs one at start; until then, and in
// the tests of the plain C++ folders, a text is its own translation.
using Translator = std::string (*)(const char* context, const char* source);

inline Translator& installedTranslator()
{
    static Translator translator = nullptr;
    return translator;
}

// The text of source in the interface's language and script. lupdate finds
// every call written as translate("Context", "source") and puts the text into
// the catalogue; the context groups the texts of one part of the program.
inline std::string translate(const char* context, const char* source)
{
    const Translator translator = installedTranslator();
    return translator ? translator(context, source) : std::string(source);
}

// The text with %1 … %9 replaced by the values, in the order given: the
// translation may put them elsewhere. A % not followed by a digit that names
// a value stays as it is.
inline std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

} // namespace lumora
