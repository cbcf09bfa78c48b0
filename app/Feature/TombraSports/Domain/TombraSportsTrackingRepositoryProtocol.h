#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The pool game's hits to analytics and push messaging.
class TombraSportsTrackingRepositoryProtocol {
public:
    virtual ~TombraSportsTrackingRepositoryProtocol() = default;
    // A validated draft has become a stored slip: "generated_flashcode" with the type's deep
    // link as label and {"montant": totalStake}.
    virtual void trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) = 0;
};

}  // namespace quorva
