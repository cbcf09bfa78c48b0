/*
 * Answers questions about pool-game grids from two databases, the offer and the results. Open
 * grids come from the offer and resulted ones from the results, while a single pending grid is
 * read from the offer and then completed with the market results known so far. When the caller
 * gives only a grid's number, its status is worked out first and decides which of these paths is
 * taken. Read failures become an empty list or none, except in getResultedGridNumtirs, which hands
 * the error on.
 */
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"

#include "platform/core/NumberReading.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>
#include <set>

namespace quorva {

namespace {

namespace AppConstants = ZNTWidgetCommon::AppConstants;

// The result of one market as the grid's match shows it: cancelled, the label of the outcome
// at the stored position, or none.
std::optional<TombraSportsMarketResult> marketResult(const TombraSportsGridDataModel& grid,
                                                     const TombraSportsMarketResultDataModel* entry) {
    // No entry for the market and an entry with an empty result mean the same here: the match has
    // no result yet.
    if (!entry || entry->result.empty()) return std::nullopt;
    if (entry->result == AppConstants::poolNoResultCode) return TombraSportsMarketResult::canceled();
    // Needs a grid with events; merge checks that before it calls this.
    const auto& events = *grid.events;
    const auto event = std::find_if(events.begin(), events.end(),
                                    [&](const auto& candidate) { return candidate.marketId == entry->marketId; });
    if (event == events.end()) return std::nullopt;
    const auto position = platform::NumberReading::integer<std::int64_t>(entry->result);
    for (const auto& outcome : event->outcomes) {
        // With a stored result of "2", the outcome whose position is 2 supplies the label, and the
        // stored score goes with it.
        if (outcome.position == position) return TombraSportsMarketResult::outcome(outcome.label, entry->score);
    }
    return std::nullopt;
}

}  // namespace

TombraSportsRepository::TombraSportsRepository(std::shared_ptr<TombraSportsOfferDataSourceProtocol> offerDataSource,
                                               std::shared_ptr<TombraSportsResultDataSourceProtocol> resultDataSource,
                                               std::shared_ptr<const ServerCorrectedTimeProtocol> serverDateRepository,
                                               std::shared_ptr<const platform::ClockProtocol> clock)
    : m_offerDataSource(std::move(offerDataSource)),
      m_resultDataSource(std::move(resultDataSource)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_clock(std::move(clock)) {}

platform::Date TombraSportsRepository::serverNow() const {
    // With a delta of +90 seconds, a device time of 12:00:00 becomes 12:01:30. The cast brings the
    // delta to the date's own resolution, which may drop a finer fraction.
    const auto delta = m_serverDateRepository->knownTimeDelta().value_or(platform::Duration::zero());
    return m_clock->date() + std::chrono::duration_cast<platform::Date::duration>(delta);
}

std::vector<TombraSportsGridDataModel> TombraSportsRepository::getGrids(const TombraSportsGridStatusRequest& status) {
    const auto read = [&] {
        if (const auto* filter = std::get_if<TombraSportsGridStatusRequest::Resulted>(&status.value)) {
            return m_resultDataSource->getResultedGrids(filter->startDate, filter->endDate, filter->hasJackpot,
                                                        filter->types);
        }
        // Resulted has already returned, so whatever isn't Open is read as pending.
        const auto offerStatus = std::holds_alternative<TombraSportsGridStatusRequest::Open>(status.value)
                                     ? TombraSportsOfferGridStatus::open
                                     : TombraSportsOfferGridStatus::pending;
        return m_offerDataSource->getOfferGrids(offerStatus, serverNow());
    };
    auto grids = read();
    // A failed read looks the same to the caller as a period or status without grids.
    return grids.isSuccess() ? std::move(grids).value() : std::vector<TombraSportsGridDataModel>{};
}

std::optional<TombraSportsGridDataModel> TombraSportsRepository::getGrid(std::int64_t numtirInterne,
                                                                         const TombraSportsGridStatusRequest& status) {
    if (std::holds_alternative<TombraSportsGridStatusRequest::Resulted>(status.value)) {
        auto grid = m_resultDataSource->getResultedGrid(numtirInterne);
        if (grid.isFailure()) return std::nullopt;
        return std::move(grid).value();
    }
    // Open and pending grids are both read with this call; the pending path differs only in what
    // is added afterwards.
    auto grid = m_offerDataSource->getOpenGrid(numtirInterne);
    if (grid.isFailure()) return std::nullopt;
    if (std::holds_alternative<TombraSportsGridStatusRequest::Open>(status.value)) return std::move(grid).value();
    // A set, so a market shared by several events is asked for once. A grid without events leaves
    // it empty, and merge then returns the grid as it is.
    std::set<std::int64_t> marketIds;
    for (const auto& event : grid.value().events.value_or(std::vector<TombraSportsEventDataModel>{})) {
        marketIds.insert(event.marketId);
    }
    const auto results = m_resultDataSource->getMarketResultsForTombra(marketIds);
    // Without its results a pending grid would show matches as still to play.
    if (results.isFailure()) return std::nullopt;
    return merge(grid.value(), results.value());
}

TombraSportsGridDataModel TombraSportsRepository::merge(
    const TombraSportsGridDataModel& grid,
    const std::map<std::int64_t, TombraSportsMarketResultDataModel>& marketResults) const {
    // With nothing to merge, the grid comes back untouched, including any results its events
    // already carry.
    if (!grid.events || grid.events->empty() || marketResults.empty()) return grid;
    TombraSportsGridDataModel merged = grid;
    for (auto& event : *merged.events) {
        const auto found = marketResults.find(event.marketId);
        // Each event is overwritten, even when its market has no entry: it then gets none, and an
        // earlier result is lost. Given results for market 10 only, events on markets 10 and 11
        // end with the first filled in and the second cleared.
        event.result = marketResult(grid, found == marketResults.end() ? nullptr : &found->second);
    }
    return merged;
}

std::optional<TombraSportsGridStatusDomainModel> TombraSportsRepository::getGridStatus(std::int64_t numtirInterne) {
    // The results are asked first, so a grid found there counts as cancelled or resulted even if
    // the offer still lists it.
    if (const auto statusRef = m_resultDataSource->getGridStatusInResults(numtirInterne)) {
        return *statusRef == AppConstants::poolGridStatusCanceled ? TombraSportsGridStatusDomainModel::canceled
                                                                  : TombraSportsGridStatusDomainModel::resulted;
    }
    const auto offer = m_offerDataSource->getGridStatusInOffer(numtirInterne);
    if (!offer) return std::nullopt;
    const auto& [statusId, endDate] = *offer;
    // Both conditions must hold for open. A grid still marked open whose end date is 18:00 turns
    // pending at exactly 18:00, since the comparison is strict.
    return statusId == AppConstants::poolGridStatusOpen && endDate > serverNow() ? TombraSportsGridStatusDomainModel::open
                                                                                 : TombraSportsGridStatusDomainModel::pending;
}

std::optional<TombraSportsGridDataModel> TombraSportsRepository::getGrid(std::int64_t numtirInterne) {
    // None here means that neither database gave a status, so no grid is read.
    const auto status = getGridStatus(numtirInterne);
    if (!status) return std::nullopt;
    switch (*status) {
        case TombraSportsGridStatusDomainModel::open: return getGrid(numtirInterne, TombraSportsGridStatusRequest::open());
        case TombraSportsGridStatusDomainModel::pending:
            return getGrid(numtirInterne, TombraSportsGridStatusRequest::pending());
        // A cancelled grid is read from the results too, since that is where its status was found.
        case TombraSportsGridStatusDomainModel::canceled:
        case TombraSportsGridStatusDomainModel::resulted:
            return getGrid(numtirInterne, TombraSportsGridStatusRequest::resulted());
    }
    return std::nullopt;
}

std::vector<TombraSportsTypeDataModel> TombraSportsRepository::getTypes() {
    auto types = m_resultDataSource->getTypes();
    return types.isSuccess() ? std::move(types).value() : std::vector<TombraSportsTypeDataModel>{};
}

platform::Result<std::vector<std::int64_t>, DBError> TombraSportsRepository::getResultedGridNumtirs(
    const std::vector<std::int64_t>& numtirInternes) {
    // The error is kept here, so the caller can tell a failed read from a list with no resulted
    // grid.
    return m_resultDataSource->getResultedGridNumtirs(numtirInternes);
}

}  // namespace quorva
