/*
 * Converts stored market groups into the ones the screen shows, and hides the difference between a
 * failed read and an event without groups.
 */
#pragma once

#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingRepositoryProtocol.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// A failed read shows as no groups; the data source has logged it already.
class MarketGroupingUseCase final : public MarketGroupingUseCaseProtocol {
public:
    explicit MarketGroupingUseCase(std::shared_ptr<MarketGroupingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    std::vector<MarketGroupDomainModel> getMarketGroups(std::int64_t eventId) override {
        std::vector<MarketGroupDomainModel> groups;
        const auto result = m_repository->marketGroups(eventId);
        // Must come before value(), which holds groups only on success.
        if (result.isFailure()) return groups;
        // Keeps the order of the rows; the fields are filled by position, label first and then the
        // uuid as id.
        for (const auto& group : result.value()) groups.push_back({group.label, group.uuid});
        return groups;
    }

private:
    std::shared_ptr<MarketGroupingRepositoryProtocol> m_repository;
};

}  // namespace quorva
