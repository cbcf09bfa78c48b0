#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"
#include "platform/reactive/Publisher.h"

#include <optional>
#include <string>

namespace quorva {

class TombraSportsMyBetsUseCaseProtocol {
public:
    using Value = std::optional<TombraSportsValidatedBetSlipDomainModel>;

    virtual ~TombraSportsMyBetsUseCaseProtocol() = default;
    // The validated slip with its grid, read again after each offer or results download and,
    // when live scores are on, with the latest scores of its draw. Absent: the slip or its grid
    // could not be read at that moment.
    virtual platform::Publisher<Value> observeValidatedBetSlip(const std::string& id) = 0;
};

}  // namespace quorva
