/*
 * Offers the statistics pages for a stored bet's match. The widget rows come from the repository
 * and the base address from the configuration, and both are combined with the bet's names and
 * statistics id.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetDomainModel.h"
#include "app/Feature/Live/Details/Data/LiveWidgetRepository.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <vector>

namespace quorva {

class LiveWidgetUseCaseProtocol {
public:
    virtual ~LiveWidgetUseCaseProtocol() = default;
    // The statistics pages of a stored bet's sport, for its match; none without sport,
    // competition or statistics id.
    virtual std::vector<WidgetParams> availableWidgets(const OddsBettingValidatedBetDomainModel& bet) = 0;
};

// Holds no results between calls, so each one reads the rows and the address again.
class LiveWidgetUseCase final : public LiveWidgetUseCaseProtocol {
public:
    LiveWidgetUseCase(std::shared_ptr<LiveWidgetRepositoryProtocol> liveWidgetRepository,
                      std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_liveWidgetRepository(std::move(liveWidgetRepository)),
          m_configurationUseCase(std::move(configurationUseCase)) {}

    // Runs the repository's query before returning, so the caller waits for the database.
    std::vector<WidgetParams> availableWidgets(const OddsBettingValidatedBetDomainModel& bet) override;

private:
    // Both collaborators must be set, since neither is checked before use.
    std::shared_ptr<LiveWidgetRepositoryProtocol> m_liveWidgetRepository;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
