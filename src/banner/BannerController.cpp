#include "banner/BannerController.h"

#include "banner/BannerBrowser.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLibrary>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTimer>

// Exported by QtGui and used by Qt WebEngine itself; declared only in Qt's
// private headers, which are not installed.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace lumora::banner {
namespace {

// The engine renders through a context shared with Qt's global one. Qt makes
// that context at start-up only when asked before the application exists, and
// making it loads the OpenGL driver: about 65 ms before the first window
// appears. Made here instead, before the engine is loaded. Without OpenGL the
// context stays uncreated, as Qt's own would.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The browser turns on OpenGL composition for its whole window, and Qt makes
// the window anew for it. On the way the text box that has the focus can lose
// its selection, and the start prompt is selected so that typing replaces it.
// This puts a selection lost that way back once, as long as the text is unchanged.
class SelectionKeeper final : public QObject
{
public:
    static constexpr int kWatchMs = 3000;

    explicit SelectionKeeper(QLineEdit* box)
        : QObject(box), m_box(box), m_text(box->text()), m_start(box->selectionStart()),
          m_length(box->selectionLength())
    {
        box->installEventFilter(this);
        QTimer::singleShot(kWatchMs, this, &QObject::deleteLater);
    }

    static void watch(QWidget* window)
    {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (box && box->window() == window && box->hasSelectedText())
            new SelectionKeeper(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn)
            // After the box has handled its focus itself.
            QTimer::singleShot(0, this, &SelectionKeeper::restore);
        return QObject::eventFilter(watched, event);
    }

private:
    void restore()
    {
        if (m_box->hasFocus() && !m_box->hasSelectedText() && m_box->text() == m_text) {
            m_box->setSelection(m_start, m_length);
            deleteLater();
        }
    }

    QLineEdit* m_box;
    QString m_text;
    int m_start;
    int m_length;
};

} // namespace

BannerController::BannerController(QFrame* host, std::filesystem::path module, QObject* parent)
    : QObject(parent), m_host(host), m_module(std::move(module))
{
    if (m_host)
        m_host->installEventFilter(this);
}

BannerController::~BannerController() = default;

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
    if (m_browser) {
        m_browser->navigate(address);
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
    if (!m_hostPainted || m_pendingAddress.isEmpty() || m_creationQueued || m_browser)
        return;
    // After the paint that is under way has reached the screen.
    m_creationQueued = true;
    QTimer::singleShot(0, this, &BannerController::createBrowser);
}

void BannerController::createBrowser()
{
    if (!m_host)
        return;
    // The module stays loaded for the rest of the run: its objects live as
    // long as the window.
    shareOpenGLContexts();
    SelectionKeeper::watch(m_host->window());
    QLibrary module(QString::fromStdString(m_module.string()));
    auto create = reinterpret_cast<CreateBannerBrowser>(module.resolve(kCreateBannerBrowserSymbol));
    if (create) {
        QPointer<BannerController> self(this);
        m_browser.reset(create(m_host, [self](bool ok) {
            if (self)
                self->onNavigationComplete(ok);
        }));
    }
    if (!m_browser) {
        // No engine, no banner: the frame stays a plain white strip.
        apply(false);
        return;
    }
    超文本浏览框1 = m_browser->widget();
    emit browserCreated();

    const QUrl address = m_pendingAddress;
    m_pendingAddress.clear();
    m_browser->navigate(address);
}

void BannerController::onNavigationComplete(bool ok)
{
    ++m_bannerEventCount;
    if (m_bannerEventCount == 2)
        decide(ok);
}

void BannerController::decide(bool ok)
{
    if (!ok) {
        // Nothing was loaded, so there is no title to read.
        apply(false);
        return;
    }
    m_browser->readProperty(QStringLiteral("title"), this,
                            [this](const QString& title) { apply(isBannerTitle(title)); });
}

void BannerController::apply(bool visible)
{
    m_state = visible ? State::Shown : State::Hidden;
    if (超文本浏览框1)
        超文本浏览框1->setVisible(visible);
    emit decided(visible);
}

} // namespace lumora::banner
