#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/Widget/Domain/WidgetInstallRepositoryProtocol.h"
#include "app/Feature/Widget/Domain/WidgetTrackingRepositoryProtocol.h"
#include "app/Utils/Widget/WidgetTrackingUseCaseProtocol.h"

#include <memory>
#include <optional>

namespace quorva {

// A widget link is one of the app's scheme whose "w_kind" names a widget family; its host and
// path say which screen is tracked.
class WidgetTrackingUseCase final : public WidgetTrackingUseCaseProtocol {
public:
    WidgetTrackingUseCase(std::shared_ptr<WidgetTrackingRepositoryProtocol> trackingRepository,
                          std::shared_ptr<OddsBettingOfferRepositoryProtocol> offerRepository,
                          std::shared_ptr<WidgetInstallRepositoryProtocol> widgetInstallRepository);

    void handleWidgetUrl(const platform::Url& url) override;
    void trackWidgetUnInstallations() override;

    // "w_count" read as a decimal integer; none when missing, empty or not a number.
    static std::optional<std::int64_t> count(const platform::Url& url);

private:
    void handleQrCodeUrl(const platform::Url& url, ZNTWidgetCommon::WidgetKind widgetKind);
    void handleEventUrl(const platform::Url& url, ZNTWidgetCommon::WidgetKind widgetKind);
    void handleFavoriteUrl(const platform::Url& url, ZNTWidgetCommon::WidgetKind widgetKind);
    void handleBetUrl(const platform::Url& url, ZNTWidgetCommon::WidgetKind widgetKind);

    std::shared_ptr<WidgetTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_offerRepository;
    std::shared_ptr<WidgetInstallRepositoryProtocol> m_widgetInstallRepository;
};

}  // namespace quorva
