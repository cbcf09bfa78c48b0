/*
 * Finds the drafts whose time is over, judged by server-corrected time, and deletes drafts by draw
 * number within a transaction the caller owns. The two steps are separate, so the caller decides
 * what to delete.
 */
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataMapping.h"

namespace quorva {

TombraSportsDraftDataSource::TombraSportsDraftDataSource(
    std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper,
    std::shared_ptr<const ServerCorrectedTimeProtocol> serverDateRepository,
    std::shared_ptr<const platform::ClockProtocol> clock)
    : m_deleteHelper(std::move(deleteHelper)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_clock(std::move(clock)) {}

std::vector<TombraSportsDraftDataModel> TombraSportsDraftDataSource::getExpiredDrafts() {
    auto realm = RealmDB::realm();
    if (!realm) return {};
    const auto timeDelta = m_serverDateRepository->knownTimeDelta();
    // Without a known server offset no draft is reported as expired, since a wrong device clock
    // could condemn one still in use.
    if (!timeDelta) return {};
    // With the device at 12:00:00 and an offset of 90 seconds, now is 12:01:30, so a draft ending
    // at 12:01:00 has expired.
    const platform::Date now = m_clock->date() + std::chrono::duration_cast<platform::Date::duration>(*timeDelta);
    // A draft ending exactly now counts as expired; a failed read gives an empty list.
    const auto stored = realm
                            ->objects<TombraSportsDraftRealmModel>(
                                platform::Query::where(platform::Predicate::lessOrEqual("expirationDate", now)))
                            .valueOr({});
    std::vector<TombraSportsDraftDataModel> drafts;
    drafts.reserve(stored.size());
    for (const auto& draft : stored) drafts.push_back(TombraSportsDraftDataMapping::map(draft));
    return drafts;
}

void TombraSportsDraftDataSource::deleteDrafts(const std::vector<std::int64_t>& numtirInternes,
                                               platform::WriteTransaction& realm) {
    std::vector<platform::StoreValue> keys(numtirInternes.begin(), numtirInternes.end());
    realm.remove<TombraSportsDraftRealmModel>(keys);
    // Runs after the removal and in the same transaction, so drafts and children change together.
    m_deleteHelper->deleteTombraSportsChildren(realm);
}

}  // namespace quorva
