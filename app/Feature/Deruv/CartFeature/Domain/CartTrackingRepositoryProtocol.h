#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include <string>
#include <vector>

namespace quorva {

// The cart's hits to web analytics (and the messaging service for a generated code).
class CartTrackingRepositoryProtocol {
public:
    virtual ~CartTrackingRepositoryProtocol() = default;
    // Screen "mon_panier", chapters "bulletins", "mon_panier", level 2.
    virtual void trackPage() = 0;
    // Screen "erreur_panier", level 5, the message as its one screen custom value.
    virtual void trackCartError(const std::string& message) = 0;
    virtual void trackClick(int level2, const std::vector<std::string>& chapters, const std::string& name) = 0;
    // The "generated_flashcode" event of a slip made from the cart.
    virtual void trackGeneratedFlashcode(const BaseBetSlipDomainModel& betSlip) = 0;
};

}  // namespace quorva
