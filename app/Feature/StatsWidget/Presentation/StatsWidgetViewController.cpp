#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"

#include "app/Feature/StatsWidget/Presentation/WidgetTemplate.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include <utility>

namespace quorva {

StatsWidgetViewController::StatsWidgetViewController(WidgetParams widgetParams,
                                                     std::shared_ptr<StatsWidgetPresenterProtocol> presenter)
    : m_widgetParams(std::move(widgetParams)), m_presenter(std::move(presenter)) {}

StatsWidgetViewController::~StatsWidgetViewController() {
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void StatsWidgetViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setObjectName(QString::fromStdString("vod.evidavozide.statsWidget.page_" + m_widgetParams.widgetKey));
}

// The web view comes with the page's first load, not with its view: a tab beside the one
// shown has its view laid out early, and the first web view starts the browser engine.
void StatsWidgetViewController::makeWebViewIfNeeded(bool withHandler) {
    loadViewIfNeeded();
    if (m_webView) return;
    m_webView = new platform::ui::WebView(true, view());
    m_webView->setObjectName(QStringLiteral("vod.evidavozide.statsWidget.webView"));
    if (withHandler) {
        registerMessageHandler();
    } else {
        m_handlerLater = true;
    }
    m_webView->decidePolicy = [this](const platform::ui::WebView::NavigationRequest& request) {
        return WidgetTemplate::mayNavigate(platform::Url(request.url.toString(QUrl::FullyEncoded).toStdString()),
                                           request.isMainFrame, m_pageBasePath);
    };
    // A failed load of the page itself is a network error, never an endless loader.
    m_webView->didFailNavigation = [this] {
        if (m_presenter) m_presenter->onPageLoadFailed(m_widgetParams.type, m_widgetParams.trackingInfo);
    };
    addSubview(*view(), m_webView, 0, 0, 0, 0);
    // Under a loader or an error view already there.
    m_webView->lower();
}

void StatsWidgetViewController::registerMessageHandler() {
    if (!m_webView) {
        // A new web view takes them from the start.
        makeWebViewIfNeeded();
        return;
    }
    m_handlerLater = false;
    m_webView->addScriptMessageHandler(kMessageHandler, [this](const QVariant& body) { didReceiveMessage(body); });
}

std::string StatsWidgetViewController::networkErrorTitle() const { return R::string::match::errorNetworkTitle(); }

std::string StatsWidgetViewController::networkErrorRetry() const { return R::string::match::errorNetworkRetry(); }

void StatsWidgetViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    if (!m_presenter->view()) m_presenter->setView(this);
    m_presenter->onViewWillAppear(m_viewState, m_widgetParams.type, m_widgetParams.trackingInfo);
}

void StatsWidgetViewController::didReceiveMessage(const QVariant& body) {
    if (body.typeId() != QMetaType::QString || !m_presenter) return;
    const auto text = body.toString();
    if (text == QLatin1String("webViewCallBack")) {
        m_viewState = StatsWidgetViewState::didShowSuccessfully;
        m_presenter->onWidgetDisplayed();
    } else if (text == QLatin1String("webViewLoadFailed")) {
        m_presenter->onPageLoadFailed(m_widgetParams.type, m_widgetParams.trackingInfo);
    }
}

void StatsWidgetViewController::loadWidget() {
    if (!m_presenter) return;
    if (!m_presenter->isNetworkReachable()) {
        m_presenter->onNetworkUnavailable(m_widgetParams.type, m_widgetParams.trackingInfo);
        return;
    }
    std::string refused;
    const auto page = m_presenter->templatePage(m_widgetParams, &refused);
    const auto html = page ? WidgetTemplate::html(*page, &refused) : std::nullopt;
    if (!html) {
        m_presenter->onTemplateUnavailable(m_widgetParams.type, refused);
        return;
    }
    m_pageBasePath = WidgetTemplate::basePath(*page);
    m_pendingHtml = QString::fromStdString(*html);
    if ((m_webView && !m_handlerLater) || !loadingView) return loadPendingHtml();
    // The web view (and the engine, when it has not started yet) is made once the loader has been
    // drawn: both take long turns.
    if (!m_loaderPaint) loadAfterTheLoadersPaint();
}

void StatsWidgetViewController::loadAfterTheLoadersPaint() {
    m_loaderPaint = new platform::ui::AfterPaint(loadingView, [page = QPointer<StatsWidgetViewController>(this)] {
        if (page) page->loadPendingHtml();
    });
}

void StatsWidgetViewController::loadPendingHtml() {
    if (m_loaderPaint) m_loaderPaint->deleteLater();
    m_loaderPaint = nullptr;
    if (!m_pendingHtml) return;
    if (loadingView && (!m_webView || m_handlerLater)) {
        // Making the view, giving its page the bridge's script and starting its first load are
        // each a long turn: a frame between them.
        if (m_webView) {
            registerMessageHandler();
        } else {
            makeWebViewIfNeeded(false);
        }
        return loadAfterTheLoadersPaint();
    }
    makeWebViewIfNeeded();
    if (m_handlerLater) registerMessageHandler();
    // The page's origin is the app's scheme, never the bundle's file:// folder: the provider's
    // loader it runs reaches the widget pages' files, and no other file of the player's.
    m_webView->loadHtml(*std::exchange(m_pendingHtml, std::nullopt),
                        {QString::fromLatin1(WidgetTemplate::kPagesHost), QString::fromStdString(WidgetTemplate::pagesFolderPath().string())},
                        QString::fromStdString(m_pageBasePath));
}

void StatsWidgetViewController::removeErrorView() {
    if (m_errorView) {
        m_errorView->hide();
        m_errorView->deleteLater();
    }
    m_errorView = nullptr;
}

void StatsWidgetViewController::installErrorView(ErrorActionView* errorView) {
    removeErrorView();
    m_errorView = errorView;
    addSubview(*view(), errorView, 0, 0, 0, 0);
    errorView->show();
    errorView->raise();
}

void StatsWidgetViewController::showNetworkError(const std::string& message) {
    QPointer<StatsWidgetViewController> page(this);
    ErrorActionView::Action retry{QString::fromStdString(networkErrorRetry()), [page] {
                                      if (page && page->m_presenter) {
                                          page->m_presenter->onRetry(page->m_widgetParams.trackingInfo);
                                      }
                                  }};
    auto* errorView = new ErrorActionView(view()->rect(), QString::fromStdString(networkErrorTitle()).toUpper(),
                                          QString::fromStdString(message), std::move(retry), 40, 48, view());
    errorView->setObjectName(QStringLiteral("vod.evidavozide.statsWidget.networkError"));
    installErrorView(errorView);
    m_viewState = StatsWidgetViewState::networkError;
}

void StatsWidgetViewController::showUnavailable(const std::string& message) {
    auto* errorView =
        new ErrorActionView(view()->rect(), std::nullopt, QString::fromStdString(message), std::nullopt, 40, 48, view());
    errorView->setObjectName(QStringLiteral("vod.evidavozide.statsWidget.unavailable"));
    installErrorView(errorView);
}

void StatsWidgetViewController::detachFromPage() {
    m_pendingHtml.reset();
    m_handlerLater = false;
    if (m_webView) {
        m_webView->removeScriptMessageHandler(kMessageHandler);
        m_webView->stopLoading();
    }
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
    if (m_viewState == StatsWidgetViewState::loading) m_viewState = StatsWidgetViewState::notLoadedYet;
}

}  // namespace quorva
