#pragma once

#include "app/Feature/SplashScreen/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/WidgetReloadUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/WidgetTrackingUseCaseProtocol.h"

namespace quorva {

// The start-up chain's collaborators whose subsystems are not built yet: the adverts download
// answers at once with nothing, the favourites' market-type selection lives in memory, and the
// rest do nothing. The composition root replaces each one as its subsystem lands.
class QuietStartupServices final : public AdvertsUseCaseProtocol,
                                   public FetchPromoPageUseCaseProtocol,
                                   public WidgetReloadUseCaseProtocol,
                                   public WidgetTrackingUseCaseProtocol,
                                   public FavoriteEventsRepositoryProtocol {
public:
    std::shared_ptr<Cancellable> fetchAdverts(const std::string&, std::function<void()> completion) override {
        completion();
        return nullptr;
    }
    void scheduleFetch() override {}
    void startObservingChanges() override {}
    void trackWidgetUnInstallations() override {}
    std::optional<std::int64_t> selectedMarketTypeId() const override { return m_selectedMarketTypeId; }
    void setSelectedMarketTypeId(std::optional<std::int64_t> marketTypeId) override { m_selectedMarketTypeId = marketTypeId; }

private:
    std::optional<std::int64_t> m_selectedMarketTypeId;
};

}  // namespace quorva
