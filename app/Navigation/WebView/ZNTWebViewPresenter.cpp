#include "app/Navigation/WebView/ZNTWebViewPresenter.h"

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

void ZNTWebViewPresenter::webViewDidFinishLoading(const platform::Url& mainFrameUrl) {
    // Identifiers go only to a secure page of a listed host, checked at every navigation: a
    // page may have moved elsewhere since the first load.
    if (!m_view || !m_webViewUseCase->mayReceiveIdentifiers(mainFrameUrl)) return;
    m_view->evaluateJavaScript(m_webViewTrackingUseCase->localStorageScripts());
}

void ZNTWebViewPresenter::webViewDidFailLoading() {
    if (m_view) m_view->showError();
}

}  // namespace quorva
