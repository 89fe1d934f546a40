// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

#include <filesystem>
#include <functional>

namespace lumora::ui {

// The family of Lumora's own Song face: a subset of an open Song face holding
// every character of the shipped texts and of the interface, in the run
// directory's fonts folder (LumoraSong-Regular.otf, LumoraSong-Bold.otf).
inline constexpr char16_t kLumoraSongFamily[] = u"Lumora Song";

// "宋体" at a character height in pixels, with the fallbacks of songFamilies().
QFont songFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

// The design font's families in order: "宋体" and "SimSun", then Lumora's own
// Song face, then Song faces of Linux desktops for characters outside it.
// Until loadDesignFonts() has run, every one of them is listed.
QStringList songFamilies();

// The list for a system on which installed(family) tells whether a face is
// there: "宋体" and "SimSun" only where installed, because asking Qt for a
// missing face makes it sort the system's fonts for a substitute first;
// Lumora's face only when it was loaded.
QStringList songFamiliesFor(const std::function<bool(const QString&)>& installed,
                            bool lumoraSongLoaded);

// Loads Lumora's Song face from fontsDir unless the font configuration lists
// it already (a folder of the configuration), settles songFamilies() for this
// system and makes the face the fallback of the default GUI font, so that
// Chinese text in default-font controls needs no system font either. Call
// once, after the application object exists and before the first window.
// False when the face could not be loaded; the system's fonts then serve.
bool loadDesignFonts(const std::filesystem::path& fontsDir);

} // namespace lumora::ui
