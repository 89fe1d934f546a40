#include "main_window/BannerController.h"

#include "main_window/HtmlDocumentReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace lumora::main_window {

BannerController::BannerController(QFrame* host, QObject* parent) : QObject(parent), m_host(host)
{
    if (m_host)
        m_host->installEventFilter(this);
}

bool BannerController::isBannerTitle(const QString& title)
{
    return title == QStringLiteral("广告");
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
    if (超文本浏览框1) {
        超文本浏览框1->load(address);
        return;
    }
    m_pendingAddress = address;
    createBrowserWhenReady();
}

bool BannerController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Paint && !m_hostPainted) {
        m_hostPainted = true;
        m_host->removeEventFilter(this);
        createBrowserWhenReady();
    }
    return QObject::eventFilter(watched, event);
}

void BannerController::createBrowserWhenReady()
{
    if (!m_hostPainted || m_pendingAddress.isEmpty() || m_creationQueued || 超文本浏览框1)
        return;
    // After the paint that is under way has reached the screen.
    m_creationQueued = true;
    QTimer::singleShot(0, this, &BannerController::createBrowser);
}

void BannerController::createBrowser()
{
    if (!m_host)
        return;
    auto* browser = new QWebEngineView(m_host);
    browser->setObjectName(QStringLiteral("超文本浏览框1"));
    // Larger than the frame and 2 pixels up and left of it: the frame clips the
    // browser's edges, so only page content shows.
    browser->setGeometry(kLeft, kTop, kWidth, kHeight);
    browser->setZoomFactor(1.0);
    browser->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    connect(browser, &QWebEngineView::loadFinished, this, &BannerController::onNavigationComplete);
    browser->show();
    超文本浏览框1 = browser;
    emit browserCreated();

    const QUrl address = m_pendingAddress;
    m_pendingAddress.clear();
    browser->load(address);
}

void BannerController::onNavigationComplete(bool ok)
{
    ++m_bannerEventCount;
    if (m_bannerEventCount == 2)
        decide(ok);
}

void BannerController::decide(bool ok)
{
    auto apply = [this](const QString& title) {
        const bool visible = isBannerTitle(title);
        m_state = visible ? State::Shown : State::Hidden;
        if (超文本浏览框1)
            超文本浏览框1->setVisible(visible);
        emit decided(visible);
    };
    if (!ok) {
        // Nothing was loaded, so there is no title to read.
        apply(QString());
        return;
    }
    HtmlDocumentReader reader;
    reader.attachToWindow(超文本浏览框1); // a reader without a document reads the empty title
    reader.readProperty(QStringLiteral("title"), this, apply);
}

} // namespace lumora::main_window
