// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/Banner.h"
#include "banner/BannerProtocol.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>

class QFrame;

namespace lumora::banner {

class BannerChannel;

// The advertisement banner of the main window: the browser inside its frame
// 外形框1 and the one-time visibility decision.
//
// The browser, 超文本浏览框1, is the banner program's (LumoraBanner in the run
// directory): it draws the page into a native window of Lumora's that covers
// the frame and clips it. The program is started only once the frame has been
// painted and a page was asked for, so that the main window shows before any
// of it, and that window stays the one it was. A program that is missing,
// crashes or does not answer means a hidden banner.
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
    using TextCallback = std::function<void(const QString& text)>;
    // Runs onTimeout after the time unless context is gone first.
    using Timer = std::function<void(std::chrono::milliseconds, QObject* context,
                                     std::function<void()> onTimeout)>;

    // How long the program gets to answer a read: a page that hangs must not
    // leave the banner undecided.
    static constexpr std::chrono::milliseconds kAnswerTime{1000};

    // host is 外形框1; 超文本浏览框1 becomes its child, clipped by it. program
    // is the banner program, arguments go before its own. timer: QTimer's by
    // default.
    BannerController(QFrame* host, QString program, QStringList arguments = {}, Timer timer = {},
                     QObject* parent = nullptr);
    ~BannerController() override;

    void awaitDecision() override;
    BannerDecision decision() const override { return m_decision; }
    State state() const { return m_state; }

    // The banner task's routine: posts the navigate request to the user-interface
    // thread; safe to run on any thread while the application exists.
    std::function<void()> navigateRoutine(const QUrl& address) override;
    // Loads address now, or as soon as the banner program runs; nothing once
    // stopped.
    void navigate(const QUrl& address);
    // Kills the program (the page's requests end with it); reads still pending
    // are answered empty, the decision, when still to come, is hidden.
    void stop() override;
    // The shown document's property as the program's HtmlDocumentReader reads
    // it. done runs once on this thread, with the empty text when there is no
    // program, on every failure and when no answer comes in kAnswerTime; never
    // after context is gone.
    void readProperty(const QString& name, QObject* context, TextCallback done);

    // The native window over 外形框1 that the program draws 超文本浏览框1 into;
    // nullptr until the program has been started.
    QWidget* bannerWindow() const { return m_window; }

    // Visible exactly for this title, compared code unit for code unit.
    static bool isBannerTitle(const QString& title);

signals:
    // The program was started, drawing into bannerWindow().
    void programStarted();
    // Every navigation of the page the program completed, whether or not it decided.
    void navigationCompleted(bool ok);
    void decided(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startWhenReady();
    void start();
    void onMessage(const BannerMessage& message);
    void onNavigationComplete(bool ok);
    void onEnded();
    void answer(qint64 id, const QString& text);
    void apply(bool visible);

    QPointer<QFrame> m_host;
    QString m_program;
    QStringList m_arguments;
    Timer m_timer;
    BannerChannel* m_channel = nullptr;
    QPointer<QWidget> m_window;
    QUrl m_pendingAddress;
    bool m_hostPainted = false;
    bool m_startQueued = false;
    bool m_stopped = false;
    BannerDecision m_decision = BannerDecision::NotAwaited;
    State m_state = State::Loading;
    qint64 m_lastReadId = 0;
    std::map<qint64, TextCallback> m_reads;
};

} // namespace lumora::banner
