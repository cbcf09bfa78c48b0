#pragma once

#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenterProtocol.h"
#include "app/Utils/Loaders/LoadingViewController.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "platform/ui/AfterPaint.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <QtCore/QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// One statistics page of the sports-data provider in a web view: the app's template with the
// page's values, a loader until the page says the widget shows, the network error with its retry
// and the unavailable view.
class StatsWidgetViewController : public platform::ui::ViewController,
                                  public StatsWidgetViewProtocol,
                                  public LoadingViewController {
    Q_OBJECT
public:
    static constexpr const char* kMessageHandler = "nativeMessageHandler";

    StatsWidgetViewController(WidgetParams widgetParams, std::shared_ptr<StatsWidgetPresenterProtocol> presenter);
    ~StatsWidgetViewController() override;

    const WidgetParams& widgetParams() const { return m_widgetParams; }
    // None until the page first appears (or loads).
    platform::ui::WebView* webView() const { return m_webView; }
    ErrorActionView* errorView() const { return m_errorView; }

    // StatsWidgetViewProtocol
    StatsWidgetViewState viewState() const override { return m_viewState; }
    void setViewState(StatsWidgetViewState state) override { m_viewState = state; }
    void removeErrorView() override;
    bool isShowingLoadingView() const override { return !loadingView.isNull(); }
    void showLoadingView() override { LoadingViewController::showLoadingView(*view()); }
    void hideLoadingView() override { LoadingViewController::hideLoadingView(); }
    void loadWidget() override;
    void showNetworkError(const std::string& message) override;
    void showUnavailable(const std::string& message) override;

    // The container leaves: no more messages, no more loading, and a load under way starts over.
    void detachFromPage();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    const std::shared_ptr<StatsWidgetPresenterProtocol>& presenter() const { return m_presenter; }
    // Takes the template's messages, again after `detachFromPage()`; makes the web view first if
    // the page has none yet.
    void registerMessageHandler();
    // The network error's title (shown upper-cased) and its retry button.
    virtual std::string networkErrorTitle() const;
    virtual std::string networkErrorRetry() const;

private:
    // Without the handler, the view waits for `registerMessageHandler()` before its first load.
    void makeWebViewIfNeeded(bool withHandler = true);
    // The page asked for, into the web view, made first if needed (with the loader shown, the
    // load waits for its next paint).
    void loadPendingHtml();
    void loadAfterTheLoadersPaint();
    void installErrorView(ErrorActionView* errorView);
    void didReceiveMessage(const QVariant& body);

    const WidgetParams m_widgetParams;
    std::shared_ptr<StatsWidgetPresenterProtocol> m_presenter;
    StatsWidgetViewState m_viewState = StatsWidgetViewState::notLoadedYet;
    QPointer<platform::ui::WebView> m_webView;
    bool m_handlerLater = false;
    // The folder of the template last loaded: the page's own address.
    std::string m_pageBasePath;
    // The page to load once the loader has been drawn, while the engine has not started.
    std::optional<QString> m_pendingHtml;
    QPointer<platform::ui::AfterPaint> m_loaderPaint;
    QPointer<ErrorActionView> m_errorView;
};

}  // namespace quorva
