// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace lumora::app {

// Loads the program's font configuration: the system's, with the folder of
// Lumora's own fonts added as one of its font folders, so that fontconfig
// reads their description from its cache instead of opening the files at
// every start. Loaded on a helper thread while the application object is
// being made, where the environment allows; the first font lookup would
// otherwise wait for it, and Qt then finds it loaded. Make it after the
// program's own environment changes and right before the QApplication (it
// sets the environment's locale, as that does); wait() once that exists.
class FontConfigWarmUp
{
public:
    // then runs once the configuration is current, on the helper thread when
    // there is one: lookups that the user-interface thread would otherwise
    // make after the application object.
    explicit FontConfigWarmUp(std::filesystem::path fontsDir, std::function<void()> then = {});
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns when the configuration is loaded; without a helper thread it is
    // loaded here.
    void wait();
    // Whether a helper thread was started.
    bool started() const { return m_started; }

private:
    void load();

    std::filesystem::path m_fontsDir;
    std::function<void()> m_then;
    std::thread m_thread;
    bool m_started = false;
    bool m_loaded = false;
};

// Makes the system's font configuration with fontsDir as one more font folder
// the current one. Only what Qt uses is read: the descriptions of the
// configuration's templates, which fontconfig otherwise parses as well, are
// left out. False when the system's configuration could not be read; the
// current configuration is then left as it was.
bool loadFontConfiguration(const std::filesystem::path& fontsDir);

} // namespace lumora::app
