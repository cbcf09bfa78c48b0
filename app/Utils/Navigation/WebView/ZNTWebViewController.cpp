/*
 * Shows one page described by a model and lets a presenter decide how loading, errors and
 * navigations are handled. The presenter is attached when the view loads and at each appearance,
 * and detached when the screen disappears. Each navigation is put to the presenter, whose verdict
 * is then combined with the delegate's answer; without a presenter a simpler rule applies. The two
 * error pages differ in their button: one loads the page again, the other closes the screen.
 */
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"

#include "app/Utils/Resources/R.h"

#include "platform/ui/DesktopOpener.h"
#include "platform/ui/NavigationController.h"

namespace quorva {

ZNTWebViewController::ZNTWebViewController(WebViewUIModel model, bool hasOwnProcessPool,
                                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : BaseWebViewController(hasOwnProcessPool, std::move(mainQueue)),
      m_errorInformations(model.errorInformation),
      m_model(std::move(model)) {
    navigationItem().setTitle(m_model.title);
}

void ZNTWebViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    if (!m_presenter) return;
    m_presenter->attachView(this);
    m_presenter->load(m_model.url);
}

void ZNTWebViewController::viewWillAppear(bool animated) {
    BaseWebViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attached again because viewWillDisappear detaches: a screen that comes back into sight,
    // after a pushed one is popped for example, needs the link restored.
    m_presenter->attachView(this);
    m_presenter->viewWillAppear();
}

void ZNTWebViewController::viewWillDisappear(bool animated) {
    BaseWebViewController::viewWillDisappear(animated);
    if (!m_presenter) return;
    // Told while the view is still attached, and detached only afterwards.
    m_presenter->viewWillDisappear();
    m_presenter->detachView();
}

void ZNTWebViewController::didFinishNavigation() {
    // The web view exists here, since this runs from its own callback.
    if (m_presenter) m_presenter->webViewDidFinishLoading(platform::Url(webView()->url().toString().toStdString()));
}

void ZNTWebViewController::handleLoadingError() {
    if (m_presenter) m_presenter->webViewDidFailLoading();
}

bool ZNTWebViewController::shouldNavigate(const WebNavigationRequest& request) {
    using Navigation = ZNTWebViewPresenterProtocol::Navigation;
    const platform::Url& url = request.url;
    auto delegate = m_delegate.lock();
    // The delegate hears of the main frame's leaving only when the person clicked for it.
    const bool mayAskDelegate = delegate && request.isMainFrame && request.followsUserGesture;
    // Without a presenter only the page's own address loads; the delegate hears of the rest.
    if (!m_presenter) {
        if (url == m_model.url) return true;
        // The delegate is not called at all when the first test fails, so a script's redirect to
        // another address is simply cancelled.
        return mayAskDelegate && delegate->webViewControllerShouldNavigateTo(*this, url);
    }
    const Navigation navigation = m_presenter->navigation(request);
    switch (navigation) {
        case Navigation::load:
            // The page's own address, any subframe, and everything when there is no delegate load
            // without a question. What is left is the main frame moving elsewhere: a click asks
            // the delegate, whose answer decides, and a script's move is cancelled.
            if (url == m_model.url || !delegate || !request.isMainFrame) return true;
            return mayAskDelegate && delegate->webViewControllerShouldNavigateTo(*this, url);
        case Navigation::openInBrowser:
            if (delegate) {
                // The answer is not used here: the page stays where it is whatever the delegate
                // says.
                delegate->webViewControllerShouldNavigateTo(*this, url);
                return false;
            }
            // An opener that was set takes precedence over the desktop's.
            if (m_openInBrowser) {
                m_openInBrowser(url);
            } else {
                platform::ui::DesktopOpener::open(url);
            }
            return false;
        case Navigation::handToApp:
            if (delegate) delegate->webViewControllerShouldNavigateTo(*this, url);
            return false;
        case Navigation::refuse:
            return false;
    }
    // A value that no case names is refused.
    return false;
}

// True only for the first screen of a navigation stack; a pushed screen answers false. It is
// worked out at each call, and viewDidLoad asks just once whether to install the bar, so the
// screen must be in its stack before its view loads.
bool ZNTWebViewController::hasCloseButton() const {
    auto* navigation = navigationController();
    return navigation && !navigation->viewControllers().empty() && navigation->viewControllers().front().get() == this;
}

void ZNTWebViewController::showError() {
    std::optional<QString> title;
    std::optional<QString> message;
    // Without error texts in the model, both stay empty and are passed on that way.
    if (m_errorInformations) {
        title = QString::fromStdString(m_errorInformations->errorTitle).toUpper();
        message = QString::fromStdString(m_errorInformations->errorMessage);
    }
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    showErrorPage(title, message, {QString::fromStdString(R::string::common::retry()), [weakSelf] {
                                       auto self = std::static_pointer_cast<ZNTWebViewController>(weakSelf.lock());
                                       // Retries the model's address, not the one that failed,
                                       // which may differ after the person followed a link.
                                       if (self && self->m_presenter) self->m_presenter->reload(self->m_model.url);
                                   }});
}

void ZNTWebViewController::showNotAllowedError() {
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    showErrorPage(QString::fromStdString(R::string::webview::errorTitle()).toUpper(),
                  QString::fromStdString(R::string::webview::errorBody()),
                  {QString::fromStdString(R::string::common::done()), [weakSelf] {
                       // Closing needs only the base class, so the locked pointer is used without
                       // a cast.
                       if (auto self = weakSelf.lock()) self->dismiss(true);
                   }});
}

}  // namespace quorva
