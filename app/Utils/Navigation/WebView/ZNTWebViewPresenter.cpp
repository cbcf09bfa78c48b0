#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"

#include "platform/core/AsciiCase.h"
#include "platform/net/DesktopHandOffRule.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

ZNTWebViewPresenter::ZNTWebViewPresenter(std::shared_ptr<ZNTWebViewUseCaseProtocol> webViewUseCase,
                                         std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase)
    : m_webViewUseCase(std::move(webViewUseCase)), m_webViewTrackingUseCase(std::move(webViewTrackingUseCase)) {}

void ZNTWebViewPresenter::load(const platform::Url& url) {
    if (!m_view) return;
    if (m_webViewUseCase->isAllowed(url)) {
        m_view->load(url);
    } else {
        m_view->showNotAllowedError();
    }
}

void ZNTWebViewPresenter::reload(const platform::Url& url) {
    if (m_view) m_view->load(url);
}

ZNTWebViewPresenterProtocol::Navigation ZNTWebViewPresenter::navigation(const WebNavigationRequest& request) const {
    const platform::Url& url = request.url;
    if (m_webViewUseCase->isAllowed(url)) return Navigation::load;
    // Only the person's own click leaves the page, once: never a subframe, a script or a timer.
    if (!request.isMainFrame || !request.followsUserGesture) return Navigation::refuse;
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    if (scheme == ZNTWidgetCommon::AppConstants::urlScheme) return Navigation::handToApp;
    if (platform::DesktopHandOffRule::admits(url)) return Navigation::openInBrowser;
    return Navigation::refuse;
}

void ZNTWebViewPresenter::webViewDidFinishLoading(const platform::Url& mainFrameUrl) {
    // Identifiers go only to a secure page of a listed host, checked at every navigation: a
    // page may have moved elsewhere since the first load.
    if (!m_view || !isTrustedPage(mainFrameUrl)) return;
    m_view->evaluateJavaScript(m_webViewTrackingUseCase->localStorageScripts());
}

void ZNTWebViewPresenter::webViewDidFailLoading() {
    if (m_view) m_view->showError();
}

}  // namespace quorva
