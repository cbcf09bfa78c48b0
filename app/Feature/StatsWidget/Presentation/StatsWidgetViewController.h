#pragma once

#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"
#include "app/Utils/Loaders/LoadingViewController.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <QtCore/QPointer>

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

    // Where the page's HTML comes from, for a page with another template (the live tracker):
    // the template's folder and the filled text, or none with the reason.
    struct PageSource {
        std::string templateFolder;
        std::function<std::optional<std::string>(std::string* refused)> html;
    };
    void setPageSource(PageSource source) { m_pageSource = std::move(source); }

    const WidgetParams& widgetParams() const { return m_widgetParams; }
    platform::ui::WebView* webView() const { return m_webView; }
    ErrorActionView* errorView() const { return m_errorView; }

    // The page's HTML: the template with this page's values, or none (with the reason).
    static std::optional<std::string> htmlContent(const WidgetParams& params, std::string* refused = nullptr);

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

private:
    void installErrorView(ErrorActionView* errorView);
    void didReceiveMessage(const QVariant& body);

    const WidgetParams m_widgetParams;
    std::shared_ptr<StatsWidgetPresenterProtocol> m_presenter;
    std::optional<PageSource> m_pageSource;
    StatsWidgetViewState m_viewState = StatsWidgetViewState::notLoadedYet;
    QPointer<platform::ui::WebView> m_webView;
    QPointer<ErrorActionView> m_errorView;
};

}  // namespace quorva
