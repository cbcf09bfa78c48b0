#pragma once

#include "app/Feature/Promos/Domain/PromoDomainModel.h"

#include <vector>

namespace quorva {

// The current and the past promotions, each in the backend's order.
struct PromosDomainModel {
    std::vector<PromoDomainModel> activePromos;
    std::vector<PromoDomainModel> inactivePromos;

    bool operator==(const PromosDomainModel&) const = default;
};

enum class PromosDomainError { networkError };

}  // namespace quorva
