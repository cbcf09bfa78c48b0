#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

#include "platform/reactive/Publisher.h"

#include <memory>
#include <string>

namespace quorva {

// A stored pool-game slip joined with its grid, read again after each new offer database.
class TombraSportsMyGridsUseCaseProtocol {
public:
    virtual ~TombraSportsMyGridsUseCaseProtocol() = default;
    // Null when the slip, or the grid of its draw, is not found.
    virtual platform::Publisher<std::shared_ptr<TombraSportsBetSlipDomainModel>> getBetSlip(const std::string& id) = 0;
};

}  // namespace quorva
