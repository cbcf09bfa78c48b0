#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"

#include <memory>

namespace quorva {

// The forum opened from the menu: the shared web page which, after each load of a trusted
// page, also reads the forum's member and keeps the push profile's custom user id in step.
class ForumWebViewPresenter final : public ZNTWebViewPresenter {
public:
    ForumWebViewPresenter(std::shared_ptr<ZNTWebViewUseCaseProtocol> webViewUseCase,
                          std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                          std::shared_ptr<ForumWebViewUseCaseProtocol> forumWebViewUseCase);
    ~ForumWebViewPresenter() override;

    void webViewDidFinishLoading(const platform::Url& mainFrameUrl) override;

private:
    std::shared_ptr<ForumWebViewUseCaseProtocol> m_forumWebViewUseCase;
    // A completion that comes back after the presenter is gone does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorva
