#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QFrame;

namespace lumora::banner {

// The banner strip as the main window sees it: whatever shows the banner page
// inside the frame 外形框1, counts its completed navigations and decides once
// whether it stays visible.
class Banner
{
public:
    virtual ~Banner() = default;

    virtual void setBannerEventCount(int count) = 0;
    virtual int bannerEventCount() const = 0;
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
