/*
 * Hosts a web page in a screen, with a loader while it loads, an error page when it fails and an
 * optional close bar at the bottom. A load first makes sure of the view, shows the loader, then
 * creates the web view if there is none yet and hands it the address. The web view's callbacks
 * come back through weak references to the screen, which asks its overridable methods what to do.
 * Script results take a separate path: they are turned into size-limited JSON before a caller sees
 * them.
 */
#include "app/Utils/Navigation/WebView/BaseWebViewController.h"

#include "app/Utils/DesignSystem/ViewHelpers.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace quorva {

namespace {

// Counted in bytes of the compact JSON text, before it is parsed; exactly 65536 bytes still pass.
constexpr int kMaximumStateBytes = 64 * 1024;
constexpr int kMaximumStateDepth = 16;

// Counts nesting levels: a scalar is 0 and an empty array 1. For [[1]] the number gives 0, the
// inner array 1 and the outer one 2.
int depth(const platform::JsonValue& value) {
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : value) deepest = std::max(deepest, depth(child));
    return deepest + 1;
}

}  // namespace

// Converts by way of text, from Qt's JSON to the app's type. The result is empty for an invalid
// variant, for text that is too long or does not parse, and for nesting that is too deep.
std::optional<platform::JsonValue> jsonFromScriptValue(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    const QJsonValue json = QJsonValue::fromVariant(value);
    QByteArray text;
    if (json.isObject()) {
        text = QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    } else if (json.isArray()) {
        text = QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    } else {
        // A QJsonDocument holds only an object or an array at its top, so a scalar is wrapped in
        // an array and the brackets are then cut off: true becomes [true], then true again.
        text = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        text = text.mid(1).chopped(1);
    }
    if (text.size() > kMaximumStateBytes) return std::nullopt;
    // The last argument turns exceptions off: a parse failure comes back as a discarded value,
    // tested below.
    auto parsed = platform::JsonValue::parse(text.toStdString(), nullptr, false);
    if (parsed.is_discarded() || depth(parsed) > kMaximumStateDepth) return std::nullopt;
    return parsed;
}

namespace {

QUrl toQUrl(const platform::Url& url) { return QUrl(QString::fromStdString(url.absoluteString())); }

}  // namespace

BaseWebViewController::BaseWebViewController(bool hasOwnProcessPool,
                                             std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_sharesProcessPool(!hasOwnProcessPool), m_closeButton(new CloseBar), m_mainQueue(std::move(mainQueue)) {}

BaseWebViewController::~BaseWebViewController() {
    // Not yet on screen, they have no parent to delete them.
    if (m_webView && !m_webView->parent()) delete m_webView;
    // Once on a view they belong to it, and the QPointers turn null if that view has already
    // deleted them.
    if (m_closeButton && !m_closeButton->parent()) delete m_closeButton;
}

void BaseWebViewController::viewDidLoad() {
    platform::ui::ViewController::viewDidLoad();
    platform::ui::setAccessibilityIdentifier(view(), "WebViewViewController");
    navigationItem().setBackBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(std::string()));
    // The bar goes in before the web view, so that installWebView finds it on the view, sets the
    // bottom inset and lowers the page beneath it.
    if (hasCloseButton()) setupCloseButton();
    installWebView();
}

void BaseWebViewController::viewWillAppear(bool animated) {
    platform::ui::ViewController::viewWillAppear(animated);
    makeWebViewIfNeeded();
}

// The web view comes with the screen's first appearance or load, not with its view: a tab beside
// the one shown has its view laid out early, and the first web view starts the browser engine.
platform::ui::WebView& BaseWebViewController::makeWebViewIfNeeded() {
    if (!m_webView) makeWebView();
    // A web view made before the view is loaded stays without a parent until viewDidLoad installs
    // it.
    if (isViewLoaded()) installWebView();
    return *m_webView;
}

void BaseWebViewController::makeWebView() {
    m_webView = new platform::ui::WebView(m_sharesProcessPool);
    // The callbacks hold the screen weakly, so the web view does not keep its own screen alive.
    // The screen must be owned by a shared_ptr by now, or the lock fails and the callbacks skip
    // it.
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    const auto self = [weakSelf] { return std::static_pointer_cast<BaseWebViewController>(weakSelf.lock()); };
    m_webView->decidePolicy = [self](const platform::ui::WebView::NavigationRequest& request) {
        auto screen = self();
        // With the screen gone or the address empty, the navigation goes ahead without asking
        // shouldNavigate.
        if (!screen || request.url.isEmpty()) return true;
        return screen->shouldNavigate({platform::Url(request.url.toString(QUrl::FullyEncoded).toStdString()),
                                       request.isMainFrame, request.followsUserGesture});
    };
    m_webView->didFinishNavigation = [self] {
        if (auto screen = self()) {
            screen->hideLoadingViewLater();
            screen->didFinishNavigation();
        }
    };
    m_webView->didFailNavigation = [self] {
        if (auto screen = self()) {
            screen->hideLoadingViewLater();
            screen->handleLoadingError();
        }
    };
}

void BaseWebViewController::installWebView() {
    // Nothing to do before the web view exists or once it is on this view, so callers may repeat
    // the call freely.
    if (!m_webView || m_webView->parent() == view()) return;
    addSubview(*view(), m_webView, 0, 0, 0, 0);
    // The page can scroll above the bar.
    if (m_closeButton && m_closeButton->parent() == view()) m_webView->setBottomContentInset(CloseBar::kInstalledHeight);
    // Under the loader, the error page and the bar already there.
    m_webView->lower();
}

void BaseWebViewController::setupCloseButton() {
    m_closeButton->install(view());
    // The page can scroll above the bar.
    if (m_webView) m_webView->setBottomContentInset(CloseBar::kInstalledHeight);
    platform::ui::setAccessibilityIdentifier(m_closeButton, "vod.evidavozide.webview.closeButton");
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    connect(m_closeButton, &QAbstractButton::clicked, this, [weakSelf] {
        if (auto screen = std::static_pointer_cast<BaseWebViewController>(weakSelf.lock())) screen->onTouchUpInsideClose();
    });
}

void BaseWebViewController::onTouchUpInsideClose() { dismiss(true); }

void BaseWebViewController::load(const platform::Url& url) {
    // The loader and the error page are placed on the view, so it has to exist first.
    loadViewIfNeeded();
    // A retry can come from this page's own button, so the page is deleted only once control is
    // back in the event loop, not during its click.
    if (m_errorView) m_errorView->deleteLater();
    m_errorView = nullptr;
    showLoadingView(*view());
    makeWebViewIfNeeded().load(toQUrl(url), kRequestTimeoutSeconds);
    // Raised last, so the loader just added does not cover it.
    if (hasCloseButton()) m_closeButton->raise();
}

bool BaseWebViewController::shouldNavigate(const WebNavigationRequest&) { return true; }

void BaseWebViewController::evaluateJavaScript(const std::string& script,
                                               std::function<void(const QVariant& result)> completion) {
    makeWebViewIfNeeded().evaluateJavaScript(QString::fromStdString(script), std::move(completion));
}

void BaseWebViewController::viewWillDisappear(bool animated) {
    platform::ui::ViewController::viewWillDisappear(animated);
    hideLoadingViewLater();
}

void BaseWebViewController::hideLoadingViewLater() {
    if (!loadingView) return;
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    const auto delay = std::chrono::milliseconds(static_cast<int>(kLoaderRemovalDelaySeconds * 1000));
    // The 0.3 seconds become 300 ms. The weak reference lets the screen go away during the wait,
    // in which case nothing is hidden.
    m_mainQueue->asyncAfter(m_mainQueue->now() + delay, [weakSelf] {
        auto screen = std::static_pointer_cast<BaseWebViewController>(weakSelf.lock());
        if (screen) screen->hideLoadingView();
    });
}

void BaseWebViewController::showErrorPage(std::optional<QString> title, std::optional<QString> message,
                                          ErrorActionView::Action action) {
    auto* errorView =
        new ErrorActionView(view()->rect(), std::move(title), std::move(message), std::move(action), 40, 48, view());
    m_errorView = errorView;
    addSubview(*view(), errorView, 0, 0, 0, 0);
    errorView->show();
    auto* navigation = navigationController();
    // The error page has just been laid over the whole view, so on the first screen of a stack the
    // bar is brought back above it.
    if (navigation && !navigation->viewControllers().empty() && navigation->viewControllers().front().get() == this) {
        m_closeButton->raise();
    }
}

void BaseWebViewController::evaluateJavaScriptForJson(const std::string& script, JsonCompletion completion) {
    evaluateJavaScript(script, [completion = std::move(completion)](const QVariant& result) {
        if (!result.isValid()) {
            completion(std::nullopt, std::string("the script gave no value"));
            return;
        }
        // A value over the size or depth limit arrives here as an empty result with no error text,
        // so callers must expect both to be empty.
        completion(jsonFromScriptValue(result), std::nullopt);
    });
}

}  // namespace quorva
