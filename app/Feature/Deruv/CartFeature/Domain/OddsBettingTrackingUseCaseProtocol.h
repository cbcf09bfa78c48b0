#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The sports offer's tracking, which the whole app uses to report a selection removed from the cart.
class OddsBettingTrackingUseCaseProtocol {
public:
    virtual ~OddsBettingTrackingUseCaseProtocol() = default;
    // False, and nothing sent, when the event is not in the offer database.
    virtual bool trackRemoveFromCart(std::int64_t eventId, const std::string& page, const std::string& chapter) = 0;
};

}  // namespace quorva
