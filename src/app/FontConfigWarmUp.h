#pragma once

#include <thread>

namespace lumora::app {

// Loads the system's font configuration on a helper thread while the
// application object is being made. Loading it is most of the first font
// lookup, which the main window's first controls would otherwise wait for;
// Qt then finds it loaded. Make it after the program's own environment
// changes and right before the QApplication (it sets the environment's locale,
// as that does); wait() once that exists.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns when the configuration is loaded (or was never started here).
    void wait();
    // Whether a helper thread was started.
    bool started() const { return m_started; }

private:
    std::thread m_thread;
    bool m_started = false;
};

} // namespace lumora::app
