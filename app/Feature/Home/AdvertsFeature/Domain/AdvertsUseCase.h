#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepositoryProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Feature/SplashScreen/Domain/BoostedOddsRepositoryProtocol.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/core/Clock.h"

#include <memory>

namespace quorva {

// The cached adverts as the home carousel needs them: the ended ones dropped by the server's
// clock, each offer resolved against the offer database and the two bet slips. It also runs
// the start-up download with the preview identifier.
class AdvertsUseCase final : public AdvertsUseCaseProtocol {
public:
    struct Dependencies {
        std::shared_ptr<AdvertsRepositoryProtocol> advertsRepository;
        // Kept for the adverts' settings; no operation reads it yet.
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
        std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingOfferRepository;
        std::shared_ptr<CartRepositoryProtocol> cartRepository;
        std::shared_ptr<const AdvertsPreviewIdRepositoryProtocol> advertsPreviewIdRepository;
        // The running app's version, which the download sends.
        std::shared_ptr<const VersionRepositoryProtocol> versionRepository;
        std::shared_ptr<BoostedOddsRepositoryProtocol> boostedOddsRepository;
        std::shared_ptr<BoostedOddsCartRepositoryProtocol> cartBoostedOddsRepository;
        // The device's clock; the server's is this plus the server date repository's delta.
        std::shared_ptr<const platform::ClockProtocol> clock;
    };

    explicit AdvertsUseCase(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    std::shared_ptr<Cancellable> fetchAdverts(std::function<void()> completion) override;
    std::vector<AdvertDomainModel> getAdverts() override;
    std::optional<AdvertOffer> getAdvertOffer(const AdvertDataModel& advert) override;

private:
    std::optional<AdvertDomainModel> mapAdvert(const AdvertDataModel& advert, platform::Date now);
    std::optional<AdvertOffer> outcomeOffer(const AdvertOfferData& offer);
    std::optional<AdvertOffer> boostedOddsOffer(const AdvertOfferData& offer);

    Dependencies m_deps;
};

}  // namespace quorva
