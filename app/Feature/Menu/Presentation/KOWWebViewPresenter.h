#pragma once

#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"

#include <memory>

namespace quorva {

// The winnings-transfer page: the retailer scans what it shows, so the screen is at full
// brightness while the page is up and back to the player's afterwards.
class KOWWebViewPresenter final : public ZNTWebViewPresenter {
public:
    KOWWebViewPresenter(std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                        std::shared_ptr<BrightnessSystemServiceProtocol> brightnessSystemService,
                        std::shared_ptr<ZNTWebViewUseCaseProtocol> webViewUseCase)
        : ZNTWebViewPresenter(std::move(webViewUseCase), std::move(webViewTrackingUseCase)),
          m_brightnessSystemService(std::move(brightnessSystemService)) {}

    void viewWillAppear() override { m_brightnessSystemService->setMaxBrightness(); }
    void viewWillDisappear() override { m_brightnessSystemService->restoreBrightness(); }

private:
    std::shared_ptr<BrightnessSystemServiceProtocol> m_brightnessSystemService;
};

}  // namespace quorva
