#pragma once

#include "app/Utils/Navigation/WebView/WebNavigationRequest.h"
#include "app/Utils/Loaders/LoadingViewController.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Url.h"
#include "platform/storage/JsonValue.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The page's JSON values as the app reads them: bounded in size and depth.
std::optional<platform::JsonValue> jsonFromScriptValue(const QVariant& value);

// The screen that owns a web view, its loader, its error page and the bottom close bar, and
// answers the web view's navigation callbacks. The forum screens derive from it too.
class BaseWebViewController : public platform::ui::ViewController, public LoadingViewController {
    Q_OBJECT
public:
    static constexpr double kRequestTimeoutSeconds = 60;
    static constexpr double kLoaderRemovalDelaySeconds = 0.3;

    // `hasOwnProcessPool` false: the page shares cookies and web storage with the other such screens.
    BaseWebViewController(bool hasOwnProcessPool, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~BaseWebViewController() override;

    virtual void load(const platform::Url& url);
    virtual void handleLoadingError() = 0;
    // Every navigation of the page, the first load included; false cancels it. The base lets
    // everything load.
    virtual bool shouldNavigate(const WebNavigationRequest& request);
    virtual bool hasCloseButton() const { return false; }
    void evaluateJavaScript(const std::string& script, std::function<void(const QVariant& result)> completion = {});
    // The script's value as JSON, or the script's error.
    using JsonCompletion =
        std::function<void(const std::optional<platform::JsonValue>& result, const std::optional<std::string>& error)>;
    void evaluateJavaScriptForJson(const std::string& script, JsonCompletion completion);
    virtual void setupCloseButton();

    // None until the screen first appears or loads a page.
    platform::ui::WebView* webView() const { return m_webView; }
    // The web view, made now if need be; on the screen's view once that is loaded.
    platform::ui::WebView& makeWebViewIfNeeded();
    CloseBar* closeButton() const { return m_closeButton; }
    ErrorActionView* errorView() const { return m_errorView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // A finished main-frame navigation, after the loader's removal is scheduled.
    virtual void didFinishNavigation() {}
    // Puts an error page over the whole screen, in place of the web view.
    void showErrorPage(std::optional<QString> title, std::optional<QString> message, ErrorActionView::Action action);
    void onTouchUpInsideClose();

private:
    void makeWebView();
    void installWebView();
    void hideLoadingViewLater();

    const bool m_sharesProcessPool;
    QPointer<ErrorActionView> m_errorView;
    QPointer<platform::ui::WebView> m_webView;
    QPointer<CloseBar> m_closeButton;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
