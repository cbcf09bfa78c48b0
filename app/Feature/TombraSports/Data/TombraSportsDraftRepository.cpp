/*
 * Reads, saves and deletes drafts in the object store and purges the expired ones. Reads map the
 * stored object to a data model and saves map it back, while deletions go through the data source
 * inside a write opened here. The purge has two steps: a request that waits for the server's time,
 * then a pass that collects the expired ids and deletes them in a single write.
 */
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataMapping.h"

namespace quorva {

std::optional<TombraSportsDraftDataModel> TombraSportsDraftRepository::getDraft(std::int64_t numtirInterne) {
    auto realm = RealmDB::realm();
    if (!realm) return std::nullopt;
    const auto stored = realm->object<TombraSportsDraftRealmModel>(platform::StoreValue(numtirInterne));
    // A failed read and an absent draft both give none, so the caller can't tell them apart.
    if (stored.isFailure() || !stored.value()) return std::nullopt;
    return TombraSportsDraftDataMapping::map(*stored.value());
}

bool TombraSportsDraftRepository::saveDraft(const TombraSportsDraftDataModel& draft) {
    const auto stored = TombraSportsDraftDataMapping::mapToRealm(draft);
    return RealmDB::write([&stored](platform::WriteTransaction& realm) { realm.add(stored); }).isSuccess();
}

void TombraSportsDraftRepository::deleteDraft(std::int64_t numtirInterne) { (void)deleteDraft(numtirInterne, {}); }

platform::Result<platform::Unit, platform::ObjectStoreError> TombraSportsDraftRepository::deleteDraft(
    std::int64_t numtirInterne, const std::function<void(platform::WriteTransaction&)>& alongside) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        // Runs before the deletion and in the same write, so this step comes while the draft is
        // still stored.
        if (alongside) alongside(realm);
        m_dataSource->deleteDrafts({numtirInterne}, realm);
    });
}

void TombraSportsDraftRepository::deleteExpiredDrafts() {
    if (m_isPurgeWaiting) return;
    m_isPurgeWaiting = true;
    // The weak reference keeps a long wait from holding the repository alive. The flag is cleared
    // before the purge, so a later request can register again.
    m_serverTime->whenTimeDeltaKnown([weakSelf = weak_from_this()] {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->m_isPurgeWaiting = false;
        self->purgeExpiredDrafts();
    });
}

void TombraSportsDraftRepository::purgeExpiredDrafts() {
    std::vector<std::int64_t> expired;
    for (const auto& draft : m_dataSource->getExpiredDrafts()) expired.push_back(draft.numtirInterne);
    if (expired.empty()) return;
    RealmDB::write([this, &expired](platform::WriteTransaction& realm) { m_dataSource->deleteDrafts(expired, realm); });
}

}  // namespace quorva
