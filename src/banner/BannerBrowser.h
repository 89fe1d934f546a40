#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;
class QWidget;

namespace lumora::banner {

// The banner's browser as the main program sees it. The web engine lives in a
// module of its own (LumoraBanner in the run directory) that the main program
// loads once its window has been shown: linking the engine into the program
// would cost every start about 100 ms before the first window appears.
class BannerBrowser
{
public:
    using NavigationComplete = std::function<void(bool ok)>;
    using TextCallback = std::function<void(const QString& text)>;

    virtual ~BannerBrowser() = default;

    // 超文本浏览框1, a child of the host given to the factory.
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& address) = 0;
    // The document's property as text, read as HtmlDocumentReader does.
    virtual void readProperty(const QString& name, QObject* context, TextCallback done) = 0;
};

// The module's one entry point: a browser inside host that reports every
// completed navigation; nullptr when none can be made. Owned by the caller.
using CreateBannerBrowser = BannerBrowser* (*)(QWidget* host,
                                               BannerBrowser::NavigationComplete onComplete);
inline constexpr const char* kCreateBannerBrowserSymbol = "lumoraCreateBannerBrowser";
// Base name of the module in the run directory; the platform adds its suffix.
inline constexpr const char* kBannerModuleName = "LumoraBanner";

} // namespace lumora::banner
