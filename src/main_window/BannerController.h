#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <functional>

class QFrame;

namespace lumora::main_window {

// The advertisement banner of the main window: the browser 超文本浏览框1 inside
// its frame, the navigation counter and the one-time visibility decision.
//
// Navigation complete is the browser's loadFinished: the first moment the
// document (and so its title) is there for certain. A load that failed counts
// as completed without a title. The browser is created only once the frame has
// been painted and a page was asked for, so that the window shows before the
// web engine starts.
class BannerController final : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Loading,
        Shown,
        Hidden
    };

    static constexpr int kLeft = -2;
    static constexpr int kTop = -2;
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 95;

    // host is 外形框1; the browser becomes its child, clipped by it.
    explicit BannerController(QFrame* host, QObject* parent = nullptr);

    void setBannerEventCount(int count) { m_bannerEventCount = count; }
    int bannerEventCount() const { return m_bannerEventCount; }
    State state() const { return m_state; }

    // The banner task's routine: posts the navigate request to the user-interface
    // thread; safe to run on any thread while the application exists.
    std::function<void()> navigateRoutine(const QUrl& address);
    // Loads address now, or as soon as the browser exists.
    void navigate(const QUrl& address);

    // 超文本浏览框1; nullptr until it has been created.
    QWebEngineView* browser() const { return 超文本浏览框1; }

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

    QPointer<QFrame> m_host;
    QPointer<QWebEngineView> 超文本浏览框1;
    QUrl m_pendingAddress;
    bool m_hostPainted = false;
    bool m_creationQueued = false;
    int m_bannerEventCount = 0;
    State m_state = State::Loading;
};

} // namespace lumora::main_window
