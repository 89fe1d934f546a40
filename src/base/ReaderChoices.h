// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora {

// The script of every text Lumora shows or writes: the texts' own column of
// that script, and the interface in it.
enum class Script
{
    Simplified,
    Traditional
};

// The language of the interface: the Chinese of the designs, or English.
enum class InterfaceLanguage
{
    Chinese,
    English
};

// How the reader wants to read, the same in every window: kept in the user's
// settings, changed from the main window's menu (and --language for a run).
struct ReaderChoices
{
    Script script = Script::Simplified;
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    // Legge's English under the Chinese texts, chosen in the study view.
    bool legge = false;

    bool traditional() const { return script == Script::Traditional; }
    bool english() const { return language == InterfaceLanguage::English; }
    // An English interface always has Legge's English under the texts.
    bool leggeShown() const { return legge || english(); }

    bool operator==(const ReaderChoices&) const = default;
};

} // namespace lumora
