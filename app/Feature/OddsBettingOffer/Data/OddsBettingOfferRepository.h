/*
 * Puts a repository in front of a shared offer data source, so that its users depend on the
 * repository interface rather than on the database class. It neither caches nor converts: each
 * call goes straight through to the source. Because the repository interface derives from the data
 * source interface, a pure virtual method added there must be forwarded here as well, or this
 * class becomes abstract and can no longer be created.
 */
#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards every read to the offer database, result or failure unchanged.
class OddsBettingOfferRepository final : public OddsBettingOfferRepositoryProtocol {
public:
    // Requires a non-null source, as the methods dereference it without a check.
    explicit OddsBettingOfferRepository(std::shared_ptr<OddsBettingOfferDataSourceProtocol> oddsBettingOfferDataSource)
        : m_source(std::move(oddsBettingOfferDataSource)) {}

    platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> limit, const std::optional<std::vector<std::int64_t>>& excludedEventIds,
        const std::optional<std::vector<std::int64_t>>& sportIds,
        const std::optional<std::vector<std::int64_t>>& competitionIds) override {
        // Absent and empty lists are passed on as they came; the source decides what each means
        // for the filter.
        return m_source->getEvents(limit, excludedEventIds, sportIds, competitionIds);
    }
    platform::Result<std::vector<EventDataModel>, DBError> getHomeEvents(std::int64_t limit) override {
        return m_source->getHomeEvents(limit);
    }
    platform::Result<std::vector<EventSportDataModel>, DBError> getSportsWithEvents() override {
        return m_source->getSportsWithEvents();
    }
    platform::Result<std::optional<EventDataModel>, DBError> getEvent(std::int64_t eventId) override {
        return m_source->getEvent(eventId);
    }
    platform::Result<std::vector<MarketEventDataModel>, DBError> getMarkets(
        std::int64_t eventId, const std::optional<std::string>& marketGroupId) override {
        return m_source->getMarkets(eventId, marketGroupId);
    }
    // Unlike its neighbours this returns a plain list, so there is no error to pass on.
    std::vector<OutComeDataModel> getOutcomes(std::int64_t marketId) override { return m_source->getOutcomes(marketId); }
    platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> getAdvertOutcome(std::int64_t marketId,
                                                                                      std::int64_t outcomePos) override {
        return m_source->getAdvertOutcome(marketId, outcomePos);
    }
    platform::Result<std::optional<platform::Date>, DBError> getLastDateFromOffer() override {
        return m_source->getLastDateFromOffer();
    }
    platform::Result<std::vector<EventDataModel>, DBError> getFavoriteEvents(
        const std::set<std::int64_t>& eventIds, std::optional<std::int64_t> marketTypeId) override {
        return m_source->getFavoriteEvents(eventIds, marketTypeId);
    }
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getFavoriteEventsMarketTypes(
        const std::set<std::int64_t>& eventIds) override {
        return m_source->getFavoriteEventsMarketTypes(eventIds);
    }

private:
    // Shared ownership keeps the source alive for at least as long as this repository.
    std::shared_ptr<OddsBettingOfferDataSourceProtocol> m_source;
};

}  // namespace quorva
