/*
 * Asks the repository for promotions, narrows them to one category before mapping them for
 * display, and compares the newest promotion's id with the stored one for the badge. Results
 * return through completions run from the repository's callbacks. The two badge calls hold the use
 * case weakly, so a late reply finds it gone, while getPromos captures no object because its steps
 * are static.
 */
#include "app/Feature/Promos/Domain/PromosUseCase.h"

#include "app/Feature/Promos/Domain/PromosModelDomainMapping.h"

namespace quorva {

std::vector<PromotionDataModel> PromosUseCase::filter(const std::vector<PromotionDataModel>& promotions,
                                                      PromoCategory category) {
    if (category == PromoCategory::all) return promotions;
    std::vector<PromotionDataModel> kept;
    for (const auto& promotion : promotions) {
        // A promotion without a category is dropped here, so it shows up only under `all`.
        if (promotion.category && *promotion.category == rawValue(category)) kept.push_back(promotion);
    }
    return kept;
}

void PromosUseCase::getPromos(PromoCategory category, bool refresh, const std::optional<std::string>& previewId,
                              std::function<void(PromosDomainResult)> completion) {
    m_repository->getPromos(previewId, refresh, [category, completion = std::move(completion)](PromosResult result) {
        if (result.isFailure()) {
            completion(platform::err(PromosDomainError::networkError));
            return;
        }
        completion(platform::ok(PromosModelDomainMapping::map(filter(result.value(), category))));
    });
}

void PromosUseCase::hasNewPromo(std::function<void(bool)> completion) {
    m_repository->fetchLastPromo([weak = weak_from_this(), completion = std::move(completion)](LastPromoResult result) {
        const auto self = weak.lock();
        if (!self || result.isFailure() || !result.value().id) {
            completion(false);
            return;
        }
        const auto seen = self->m_repository->getLastPromoId();
        // The test is inequality, not order: with 12 stored, both 13 and 11 give true and 12 gives
        // false. Nothing stored also gives true.
        completion(!seen || *seen != *result.value().id);
    });
}

void PromosUseCase::saveLastPromoId() {
    m_repository->fetchLastPromo([weak = weak_from_this()](LastPromoResult result) {
        const auto self = weak.lock();
        if (!self || result.isFailure() || !result.value().id) return;
        self->m_repository->saveLastPromoId(*result.value().id);
    });
}

}  // namespace quorva
