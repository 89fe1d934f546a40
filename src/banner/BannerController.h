#pragma once

#include "banner/Banner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

class QFrame;

namespace lumora::banner {

class BannerBrowser;

// The advertisement banner of the main window: the browser 超文本浏览框1 inside
// its frame, the navigation counter and the one-time visibility decision.
//
// The browser is made only once the frame has been painted and a page was asked
// for, so that the window shows before the web engine is loaded and started.
// When the engine's module cannot be loaded there is no browser and the banner
// counts as hidden.
class BannerController final : public QObject, public Banner
{
    Q_OBJECT

public:
    enum class State
    {
        Loading,
        Shown,
        Hidden
    };

    // host is 外形框1; the browser becomes its child, clipped by it. module is
    // the path of the web engine module without its platform suffix.
    BannerController(QFrame* host, std::filesystem::path module, QObject* parent = nullptr);
    ~BannerController() override;

    void setBannerEventCount(int count) override { m_bannerEventCount = count; }
    int bannerEventCount() const override { return m_bannerEventCount; }
    State state() const { return m_state; }

    // The banner task's routine: posts the navigate request to the user-interface
    // thread; safe to run on any thread while the application exists.
    std::function<void()> navigateRoutine(const QUrl& address) override;
    // Loads address now, or as soon as the browser exists.
    void navigate(const QUrl& address);

    // 超文本浏览框1; nullptr until it has been created.
    QWidget* browser() const { return 超文本浏览框1; }

    // Visible exactly for this title, compared code unit for code unit.
    static bool isBannerTitle(const QString& title);

signals:
    void browserCreated();
    void decided(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createBrowserWhenReady();
    void createBrowser();
    void onNavigationComplete(bool ok);
    void decide(bool ok);
    void apply(bool visible);

    QPointer<QFrame> m_host;
    std::filesystem::path m_module;
    std::unique_ptr<BannerBrowser> m_browser;
    QPointer<QWidget> 超文本浏览框1;
    QUrl m_pendingAddress;
    bool m_hostPainted = false;
    bool m_creationQueued = false;
    int m_bannerEventCount = 0;
    State m_state = State::Loading;
};

} // namespace lumora::banner
