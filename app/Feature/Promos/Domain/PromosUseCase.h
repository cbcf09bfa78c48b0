#pragma once

#include "app/Feature/Promos/Data/PromosRepositoryProtocol.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The promotions of a category, split into current and past, and the new-promotion badge of
// the side menu's entry.
class PromosUseCase final : public PromosUseCaseProtocol, public std::enable_shared_from_this<PromosUseCase> {
public:
    explicit PromosUseCase(std::shared_ptr<PromosRepositoryProtocol> repository) : m_repository(std::move(repository)) {}

    void getPromos(PromoCategory category, bool refresh, const std::optional<std::string>& previewId,
                   std::function<void(PromosDomainResult)> completion) override;
    void hasNewPromo(std::function<void(bool)> completion) override;
    void saveLastPromoId() override;

    // Exact text match on the category; `all` keeps every promotion.
    static std::vector<PromotionDataModel> filter(const std::vector<PromotionDataModel>& promotions, PromoCategory category);

private:
    std::shared_ptr<PromosRepositoryProtocol> m_repository;
};

}  // namespace quorva
