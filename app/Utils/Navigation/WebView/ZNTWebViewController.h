#pragma once

#include "app/Utils/Navigation/WebView/BaseWebViewController.h"
#include "app/Utils/Navigation/WebView/WebViewUIModel.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenterProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class ZNTWebViewController;

// Decides on navigations away from the screen's own page.
class ZNTWebViewControllerDelegate {
public:
    virtual ~ZNTWebViewControllerDelegate() = default;
    // False cancels the navigation in place.
    virtual bool webViewControllerShouldNavigateTo(ZNTWebViewController& controller, const platform::Url& url) = 0;
};

// The shared in-app web page, configured by its model and driven by its presenter.
class ZNTWebViewController : public BaseWebViewController, public ZNTWebViewProtocol {
    Q_OBJECT
public:
    ZNTWebViewController(WebViewUIModel model, bool hasOwnProcessPool,
                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void setPresenter(std::shared_ptr<ZNTWebViewPresenterProtocol> presenter) { m_presenter = std::move(presenter); }
    const std::shared_ptr<ZNTWebViewPresenterProtocol>& presenter() const { return m_presenter; }
    void setDelegate(std::weak_ptr<ZNTWebViewControllerDelegate> delegate) { m_delegate = std::move(delegate); }
    // Where an https page of another host goes when no delegate takes it; the desktop's
    // browser unless told otherwise.
    void setOpenInBrowser(std::function<void(const platform::Url&)> open) { m_openInBrowser = std::move(open); }
    const WebViewUIModel& model() const { return m_model; }

    // ZNTWebViewProtocol
    void load(const platform::Url& url) override { BaseWebViewController::load(url); }
    void evaluateJavaScript(const std::string& script) override { BaseWebViewController::evaluateJavaScript(script); }
    void evaluateJavaScript(const std::string& script, ScriptCompletion completion) override {
        evaluateJavaScriptForJson(script, std::move(completion));
    }
    void showError() override;
    void showNotAllowedError() override;

    void handleLoadingError() override;
    bool shouldNavigate(const WebNavigationRequest& request) override;
    // When the screen is the first of its own navigation stack (presented, not pushed).
    bool hasCloseButton() const override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    void didFinishNavigation() override;

private:
    std::shared_ptr<ZNTWebViewPresenterProtocol> m_presenter;
    std::weak_ptr<ZNTWebViewControllerDelegate> m_delegate;
    std::function<void(const platform::Url&)> m_openInBrowser;
    std::optional<WebViewErrorInformation> m_errorInformations;
    WebViewUIModel m_model;
};

}  // namespace quorva
