/*
 * Declares the use case that joins two sources: the repository supplies the widget rows and the
 * configuration supplies the address they load from. Callers receive finished page parameters and
 * never see database errors.
 */
#pragma once

#include "app/Feature/StatsWidget/Data/StatsWidgetRepository.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The statistics pages of an event of the offer: nothing is kept between calls.
class StatsWidgetUseCase final : public StatsWidgetUseCaseProtocol {
public:
    // Both dependencies are used without a null check, so they must be set.
    StatsWidgetUseCase(std::shared_ptr<StatsWidgetRepositoryProtocol> statsWidgetRepository,
                       std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_statsWidgetRepository(std::move(statsWidgetRepository)),
          m_configurationUseCase(std::move(configurationUseCase)) {}

    std::vector<WidgetParams> availableWidgets(std::int64_t eventId) override;

private:
    std::shared_ptr<StatsWidgetRepositoryProtocol> m_statsWidgetRepository;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
