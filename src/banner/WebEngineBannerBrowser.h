#pragma once

#include "banner/BannerBrowser.h"

#include <QPointer>
#include <QWebEngineView>

namespace lumora::banner {

// The banner's browser on Qt WebEngine. Navigation complete is loadFinished:
// the first moment the document, and so its title, is there for certain. A
// load that failed reports ok = false.
class WebEngineBannerBrowser final : public BannerBrowser
{
public:
    static constexpr int kLeft = -2;
    static constexpr int kTop = -2;
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 95;

    WebEngineBannerBrowser(QWidget* host, NavigationComplete onComplete);
    ~WebEngineBannerBrowser() override;

    QWidget* widget() override { return m_view; }
    void navigate(const QUrl& address) override;
    void readProperty(const QString& name, QObject* context, TextCallback done) override;

private:
    QPointer<QWebEngineView> m_view;
};

} // namespace lumora::banner
