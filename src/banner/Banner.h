// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QFrame;

namespace lumora::banner {

// Where a banner's one-time visibility decision stands.
enum class BannerDecision
{
    NotAwaited, // made: completed navigations decide nothing yet
    Awaited,    // the next completed navigation decides
    Deciding,   // it came; the page's title is being read
    Decided,    // shown or hidden for the rest of the run
};

// The banner strip as the main window sees it: whatever shows the banner page
// inside the frame 外形框1 and decides once whether it stays visible.
class Banner
{
public:
    virtual ~Banner() = default;

    // Start-up awaits the decision before the banner task asks for the page:
    // from now on the first completed navigation decides.
    virtual void awaitDecision() = 0;
    virtual BannerDecision decision() const = 0;
    // The banner task's routine: asks for the page from any thread while the
    // application exists.
    virtual std::function<void()> navigateRoutine(const QUrl& address) = 0;
    // Ends the banner for the rest of the run, at once: its program ends, so no
    // request of the page goes out any more; the strip shows white and a later
    // navigate asks for nothing.
    virtual void stop() = 0;
};

// Makes the banner inside host; the main window owns what it returns.
using BannerFactory = std::function<std::unique_ptr<Banner>(QFrame* host)>;

} // namespace lumora::banner
