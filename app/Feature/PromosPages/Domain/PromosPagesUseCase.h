/*
 * Answers which promotion page a match or competition screen should show, without starting a
 * download. It combines the repository's pages, the feature switches, the server's time difference
 * and the phone's clock. These are read again at each call and nothing is cached, so an answer can
 * change once a download finishes or a page ends.
 */
#pragma once

#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/core/Clock.h"

#include <memory>

namespace quorva {

// Picks, among the pages not yet ended by the server's clock that list the identifier, the one
// ending first (a page without end counts as ending now); its image must be usable.
class PromosPagesUseCase final : public PromosPagesUseCaseProtocol {
public:
    // All four dependencies are shared and must not be null. They are held as const, since the
    // search only reads them.
    PromosPagesUseCase(std::shared_ptr<const PromosPagesRepositoryProtocol> promosPagesRepository,
                       std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                       std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                       std::shared_ptr<const platform::ClockProtocol> clock)
        : m_promosPagesRepository(std::move(promosPagesRepository)),
          m_configurationUseCase(std::move(configurationUseCase)),
          m_serverDateRepository(std::move(serverDateRepository)),
          m_clock(std::move(clock)) {}

    // Absent when the feature is off, nothing has been downloaded, no current page lists the
    // event, or the chosen page has no usable image.
    std::optional<PromoDomainModel> getMatchPromoPage(std::int64_t eventId) const override;
    std::optional<PromoDomainModel> getCompetitionPromoPage(std::int64_t competitionId) const override;

private:
    using IdSet = std::optional<std::set<std::int64_t>> PromotionPageDataModel::*;
    // The last argument is a pointer to a member, which picks the list to search: eventIds for a
    // match, competitionIds for a competition.
    std::optional<PromoDomainModel> getPromoPage(std::int64_t id, bool isEnabled, IdSet ids) const;

    std::shared_ptr<const PromosPagesRepositoryProtocol> m_promosPagesRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    // Gives the difference added to the phone's clock to get the server's time.
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
