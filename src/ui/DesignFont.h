// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

#include <filesystem>
#include <functional>

namespace lumora::ui {

// The family of Lumora's own Song face: a subset of an open Song face holding
// every character of the texts shown at start and of the interface, in the
// run directory's fonts folder (LumoraSong-Regular.otf, LumoraSong-Bold.otf).
inline constexpr char16_t kLumoraSongFamily[] = u"Lumora Song";
// Its second face, with the characters that only the other wings, the
// commentaries and the rest of Legge's English hold
// (LumoraSongClassics-Regular.otf), loaded by loadClassicFonts().
inline constexpr char16_t kLumoraSongClassicsFamily[] = u"Lumora Song Classics";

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
                            bool lumoraSongLoaded, bool classicsLoaded = false);

// Loads Lumora's Song face from fontsDir unless the font configuration lists
// it already (a folder of the configuration), settles songFamilies() for this
// system and makes the face the fallback of the default GUI font, so that
// Chinese text in default-font controls needs no system font either. Call
// once, after the application object exists and before the first window.
// False when the face could not be loaded; the system's fonts then serve.
bool loadDesignFonts(const std::filesystem::path& fontsDir);

// Asks fontconfig ahead what loadDesignFonts() asks it (which of the design's
// faces are installed, the face that "Sans Serif" resolves to), on the thread
// that has just made the font configuration current, while the application
// object is being made; loadDesignFonts() then takes the answers. The thread
// must have ended (been joined) before loadDesignFonts() runs.
void lookUpDesignFaces();

// Loads the second face from the folder loadDesignFonts() was given, the first
// time it is called, and puts it in songFamilies() after Lumora's first face:
// for a window that shows the other wings or the commentaries, before it
// makes its fonts. Nothing at start needs it, so start-up loads the smaller
// face alone. True when it is there (loaded now or before, or listed by the
// font configuration).
bool loadClassicFonts();

} // namespace lumora::ui
