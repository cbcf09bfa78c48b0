#pragma once

#include "app/Utils/Navigation/WebView/WebViewTrackingUseCaseProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenterProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The shared web page: allow-list on the first load, the tracking identifiers after every
// finished load of a trusted page, and the retry page on failure. Feature presenters derive
// from it and override the hooks.
class ZNTWebViewPresenter : public ZNTWebViewPresenterProtocol {
public:
    ZNTWebViewPresenter(std::shared_ptr<ZNTWebViewUseCaseProtocol> webViewUseCase,
                        std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase);

    void attachView(ZNTWebViewProtocol* view) override { m_view = view; }
    void detachView() override { m_view = nullptr; }
    void load(const platform::Url& url) override;
    void viewWillAppear() override {}
    void viewWillDisappear() override {}
    void reload(const platform::Url& url) override;
    Navigation navigation(const WebNavigationRequest& request) const override;
    void webViewDidFinishLoading(const platform::Url& mainFrameUrl) override;
    void webViewDidFailLoading() override;

protected:
    ZNTWebViewProtocol* view() const { return m_view; }
    // A secure page of a listed host: the only kind given the app's identifiers or read back.
    bool isTrustedPage(const platform::Url& mainFrameUrl) const {
        return m_webViewUseCase->mayReceiveIdentifiers(mainFrameUrl);
    }

private:
    ZNTWebViewProtocol* m_view = nullptr;
    std::shared_ptr<ZNTWebViewUseCaseProtocol> m_webViewUseCase;
    std::shared_ptr<WebViewTrackingUseCaseProtocol> m_webViewTrackingUseCase;
};

}  // namespace quorva
