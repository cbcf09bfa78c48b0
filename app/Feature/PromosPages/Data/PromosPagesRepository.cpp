/*
 * Keeps the pages of a successful download and reports to the caller only whether it worked.
 */
#include "app/Feature/PromosPages/Data/PromosPagesRepository.h"

namespace quorva {

void PromosPagesRepository::fetchPromosPages(const std::string& appVersion,
                                             std::function<void(PromosPagesFetchResult)> completion) {
    m_dataSource->fetchPromosPages(appVersion, [weak = weak_from_this(), completion = std::move(completion)](
                                                   PromosPagesResult result) {
        if (result.isFailure()) {
            completion(platform::err(result.error()));
            return;
        }
        // Stored before the completion runs, so a caller can read the new pages from its callback.
        // If the repository is gone, only the storing is skipped.
        if (const auto self = weak.lock()) self->m_promos = std::move(result.value());
        completion(platform::ok());
    });
}

}  // namespace quorva
