/*
 * Serves the boosted odds and their sports from two optionals, each filled by its first successful
 * read. An optional without a value means not read yet, while one holding an empty list is a valid
 * answer and causes no new read. The lookup by id goes through the full list, so it fills and uses
 * the same cache.
 */
#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"

#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

namespace {

// The cached rows, else the read ones (kept on success, an empty list too).
template <class T, class Read>
std::vector<T> cachedOrRead(std::optional<std::vector<T>>& cache, Read read, LogErrorDomain identifier,
                            const char* message) {
    if (cache) return *cache;
    auto rows = read();
    // The caller gets an empty list and cannot tell a failure from an offer without rows; only the
    // log shows the difference.
    if (rows.isFailure()) {
        DLOG_ERROR_MESSAGE(identifier, std::string(message));
        return {};
    }
    cache = std::move(rows).value();
    return *cache;
}

}  // namespace

BoostedOddsRepository::BoostedOddsRepository(std::shared_ptr<BoostedOddsDataSourceProtocol> offerDataSource)
    : m_offerDataSource(std::move(offerDataSource)) {}

std::vector<BoostedOddsOfferDataModel> BoostedOddsRepository::getBoostedOdds() {
    return cachedOrRead(
        m_boostedOdds, [this] { return m_offerDataSource->getBoostedOdds(); }, LogErrorDomain::boostedOddsDataOffers,
        "Error reading combi bonus offers");
}

// Nothing comes back both for an unknown id and when the list could not be read.
std::optional<BoostedOddsOfferDataModel> BoostedOddsRepository::getBoostedOdds(std::int64_t marketBonusId) {
    const auto offer = getBoostedOdds();
    auto it = std::find_if(offer.begin(), offer.end(),
                           [marketBonusId](const auto& combination) { return combination.marketBonusId == marketBonusId; });
    if (it == offer.end()) return std::nullopt;
    return *it;
}

std::vector<EventSportDataModel> BoostedOddsRepository::getBoostedOddsSports() {
    return cachedOrRead(
        m_boostedOddsSports, [this] { return m_offerDataSource->getBoostedOddsSports(); },
        LogErrorDomain::boostedOddsDataSports, "Error reading combi bonus sports");
}

// Both lists go together, so that the sports do not outlive the offer they were read with. Callers
// hold copies, which stay valid.
void BoostedOddsRepository::clearCaches() {
    m_boostedOdds.reset();
    m_boostedOddsSports.reset();
}

}  // namespace quorva
