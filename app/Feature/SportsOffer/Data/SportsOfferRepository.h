/*
 * Stands between the use cases and the data source for the sports tab's offer reads. Each call
 * goes straight to the injected source with the same arguments, on the caller's thread, and
 * nothing is cached, so two equal calls query twice.
 */
#pragma once

#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards every read to the offer database, result or failure unchanged.
class SportsOfferRepository final : public SportsOfferRepositoryProtocol {
public:
    // The source must not be null: the methods below use it without a check.
    explicit SportsOfferRepository(std::shared_ptr<SportsOfferDataSourceProtocol> sportsOfferDataSource)
        : m_source(std::move(sportsOfferDataSource)) {}

    platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() override {
        return m_source->getSportsAndCompetitions();
    }
    platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(
        const std::set<std::int64_t>& ids) override {
        return m_source->getTopFootCompetitions(ids);
    }
    // Absent filters are passed on as absent; their meaning, such as one first market per event
    // without a type, is decided by the source.
    platform::Result<std::vector<EventDataModel>, DBError> getEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId) override {
        return m_source->getEvents(sportId, competitionIds, marketTypeId);
    }
    // The count is not checked or capped here.
    platform::Result<std::vector<EventDataModel>, DBError> getFirstEvents(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
        std::optional<std::int64_t> marketTypeId, std::size_t count) override {
        return m_source->getFirstEvents(sportId, competitionIds, marketTypeId, count);
    }
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) override {
        return m_source->getMarketTypeFilters(sportId, competitionIds);
    }
    // An empty optional inside a success, meaning no such sport, also passes through as it is.
    platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) override {
        return m_source->getSport(id);
    }
    platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t id) override {
        return m_source->getCompetition(id);
    }

private:
    // Shared ownership keeps the source alive as long as this repository.
    std::shared_ptr<SportsOfferDataSourceProtocol> m_source;
};

}  // namespace quorva
