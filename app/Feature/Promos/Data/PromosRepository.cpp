/*
 * Answers the promotions list from memory when it can and from the data source otherwise, and
 * reads and writes the last promotion's identifier in the user defaults.
 */
#include "app/Feature/Promos/Data/PromosRepository.h"

namespace quorva {

void PromosRepository::getPromos(const std::optional<std::string>& previewId, bool refresh,
                                 std::function<void(PromosResult)> completion) {
    // Clearing comes before the request, so a failed refresh leaves no old list to fall back on.
    if (refresh) m_promotions.reset();
    if (m_promotions) {
        completion(platform::ok(*m_promotions));
        return;
    }
    // The weak reference lets the repository go away during the request: the caller still gets its
    // result, and only the keeping is skipped.
    m_dataSource->fetchPromos(previewId, [weak = weak_from_this(), completion = std::move(completion)](PromosResult result) {
        // Copied before the result is moved on; a failure is not kept, so a later call can ask
        // again.
        if (const auto self = weak.lock(); self && result.isSuccess()) self->m_promotions = result.value();
        completion(std::move(result));
    });
}

void PromosRepository::fetchLastPromo(std::function<void(LastPromoResult)> completion) {
    m_dataSource->fetchLastPromo(std::move(completion));
}

std::optional<std::string> PromosRepository::getLastPromoId() const { return m_userDefaults->stringForKey(kLastPromoIdKey); }

void PromosRepository::saveLastPromoId(const std::string& id) {
    m_userDefaults->set(std::optional<std::string>(id), kLastPromoIdKey);
}

}  // namespace quorva
