#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"

#include <cstdint>
#include <string>

namespace quorva {

// The pool game's hits to analytics and push messaging: every hit the screens send, and the
// generated-code event that only the play-grid use case sends.
class TombraSportsTrackingRepositoryProtocol : public TombraSportsTrackingUseCaseProtocol {
public:
    // A validated draft has become a stored slip: "generated_flashcode" with the type's deep
    // link as label and {"montant": totalStake}.
    virtual void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) = 0;
};

}  // namespace quorva
