// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/BannerController.h"

#include "banner/BannerChannel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace lumora::banner {
namespace {

void singleShot(std::chrono::milliseconds time, QObject* context, std::function<void()> onTimeout)
{
    QTimer::singleShot(time, context, std::move(onTimeout));
}

} // namespace

BannerController::BannerController(QFrame* host, QString program, QStringList arguments,
                                   Timer timer, QObject* parent)
    : QObject(parent), m_host(host), m_program(std::move(program)),
      m_arguments(std::move(arguments)), m_timer(timer ? std::move(timer) : Timer(singleShot))
{
    if (m_host)
        m_host->installEventFilter(this);
}

BannerController::~BannerController() = default;

bool BannerController::isBannerTitle(const QString& title)
{
    return title == u"广告"_s;
}

std::function<void()> BannerController::navigateRoutine(const QUrl& address)
{
    // Only the application object is touched off the user-interface thread; the
    // controller is looked up there, so a banner already gone is skipped.
    QPointer<BannerController> target(this);
    return [target, address] {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [target, address] {
                if (target)
                    target->navigate(address);
            },
            Qt::QueuedConnection);
    };
}

void BannerController::navigate(const QUrl& address)
{
    if (m_stopped)
        return;
    if (m_channel) {
        m_channel->send(BannerMessage::navigate(address));
        return;
    }
    m_pendingAddress = address;
    startWhenReady();
}

void BannerController::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_pendingAddress.clear();
    // Killed with its engine rather than told: a page keeps fetching until its
    // process is gone.
    delete m_channel;
    m_channel = nullptr;
    onEnded();
    m_state = State::Hidden;
}

void BannerController::readProperty(const QString& name, QObject* context, TextCallback done)
{
    if (!context)
        return;
    if (!m_channel || !m_channel->running()) {
        done(QString());
        return;
    }
    const qint64 id = ++m_lastReadId;
    QPointer<QObject> guard(context);
    m_reads[id] = [guard, done = std::move(done)](const QString& text) {
        if (guard)
            done(text);
    };
    m_channel->send(BannerMessage::read(id, name));
    m_timer(kAnswerTime, this, [this, id] { answer(id, QString()); });
}

bool BannerController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Paint && !m_hostPainted) {
        m_hostPainted = true;
        m_host->removeEventFilter(this);
        startWhenReady();
    }
    return QObject::eventFilter(watched, event);
}

void BannerController::startWhenReady()
{
    if (m_stopped || !m_hostPainted || m_pendingAddress.isEmpty() || m_startQueued || m_channel)
        return;
    // After the paint that is under way has reached the screen.
    m_startQueued = true;
    QTimer::singleShot(0, this, &BannerController::start);
}

void BannerController::start()
{
    if (!m_host || m_stopped)
        return;
    // The program draws into a window of ours on X11; offscreen (the tests) it
    // draws nowhere. Elsewhere its window could not be put inside ours.
    const QString platform = QGuiApplication::platformName();
    const bool embedded = platform == u"xcb"_s;
    if (!embedded && platform != u"offscreen"_s) {
        apply(false);
        return;
    }
    // A native window over the whole frame, which clips the program's window
    // inside it; the frame and the main window stay as they are.
    m_window = new QWidget(m_host);
    m_window->setObjectName(u"bannerWindow"_s);
    m_window->setGeometry(m_host->rect());
    m_window->setAttribute(Qt::WA_DontCreateNativeAncestors);
    // White until the page draws, as the frame is.
    QPalette white = m_window->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(white);
    m_window->setAutoFillBackground(true);
    m_window->show();

    m_channel = new BannerChannel(m_program, m_arguments, this);
    connect(m_channel, &BannerChannel::received, this, &BannerController::onMessage);
    connect(m_channel, &BannerChannel::ended, this, &BannerController::onEnded);
    quintptr into = 0;
    if (embedded) {
        into = quintptr(m_window->winId());
        // Qt places the new native window at its place in the frame, (0, 0), but
        // its native parent is the main window: move it to where the frame lies.
        m_window->windowHandle()->setPosition(
            m_window->mapTo(m_window->nativeParentWidget(), QPoint(0, 0)));
    }
    m_channel->start(platform, into);
    emit programStarted();

    const QUrl address = m_pendingAddress;
    m_pendingAddress.clear();
    m_channel->send(BannerMessage::navigate(address));
}

void BannerController::onMessage(const BannerMessage& message)
{
    if (message.kind == BannerMessage::Kind::Navigated)
        onNavigationComplete(message.ok);
    else if (message.kind == BannerMessage::Kind::Property)
        answer(message.id, message.text);
}

void BannerController::awaitDecision()
{
    if (m_decision == BannerDecision::NotAwaited)
        m_decision = BannerDecision::Awaited;
}

void BannerController::onNavigationComplete(bool ok)
{
    emit navigationCompleted(ok);
    if (m_decision != BannerDecision::Awaited)
        return;
    m_decision = BannerDecision::Deciding;
    if (!ok) {
        // Nothing was loaded, so there is no title to read.
        apply(false);
        return;
    }
    readProperty(u"title"_s, this, [this](const QString& title) { apply(isBannerTitle(title)); });
}

void BannerController::onEnded()
{
    // The program's window is gone with it: whatever it showed is no more.
    const std::map<qint64, TextCallback> reads = std::move(m_reads);
    m_reads.clear();
    for (const auto& [id, done] : reads)
        done(QString());
    if (m_state == State::Loading)
        apply(false);
    else if (m_window)
        m_window->hide();
}

void BannerController::answer(qint64 id, const QString& text)
{
    const auto found = m_reads.find(id);
    if (found == m_reads.end())
        return; // answered already, or timed out
    const TextCallback done = std::move(found->second);
    m_reads.erase(found);
    done(text);
}

void BannerController::apply(bool visible)
{
    m_decision = BannerDecision::Decided;
    m_state = visible ? State::Shown : State::Hidden;
    if (m_window)
        m_window->setVisible(visible);
    emit decided(visible);
}

} // namespace lumora::banner
