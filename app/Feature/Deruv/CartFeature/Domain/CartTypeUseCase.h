#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCaseProtocol.h"

namespace quorva {

// The cart's type rules. Stateless.
class CartTypeUseCase final : public CartTypeUseCaseProtocol {
public:
    void updateBetListType(CartDomainModel& cart) const override;
    void selectBetListType(CartDomainModel& cart) const override;
};

}  // namespace quorva
