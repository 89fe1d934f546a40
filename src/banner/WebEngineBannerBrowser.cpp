#include "banner/WebEngineBannerBrowser.h"

#include "banner/HtmlDocumentReader.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace lumora::banner {

WebEngineBannerBrowser::WebEngineBannerBrowser(QWidget* host, NavigationComplete onComplete)
    : m_view(new QWebEngineView(host))
{
    m_view->setObjectName(QStringLiteral("超文本浏览框1"));
    // Larger than the frame and 2 pixels up and left of it: the frame clips the
    // browser's edges, so only page content shows.
    m_view->setGeometry(kLeft, kTop, kWidth, kHeight);
    m_view->setZoomFactor(1.0);
    m_view->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    QObject::connect(m_view, &QWebEngineView::loadFinished, m_view,
                     [onComplete = std::move(onComplete)](bool ok) { onComplete(ok); });
    m_view->show();
}

WebEngineBannerBrowser::~WebEngineBannerBrowser()
{
    delete m_view;
}

void WebEngineBannerBrowser::navigate(const QUrl& address)
{
    if (m_view)
        m_view->load(address);
}

void WebEngineBannerBrowser::readProperty(const QString& name, QObject* context, TextCallback done)
{
    HtmlDocumentReader reader;
    reader.attachToWindow(m_view); // a reader without a document reads the empty text
    reader.readProperty(name, context, std::move(done));
}

} // namespace lumora::banner

extern "C" Q_DECL_EXPORT lumora::banner::BannerBrowser*
lumoraCreateBannerBrowser(QWidget* host,
                          lumora::banner::BannerBrowser::NavigationComplete onComplete)
{
    if (!host)
        return nullptr;
    return new lumora::banner::WebEngineBannerBrowser(host, std::move(onComplete));
}
