#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Told when the all-offer button of a sport is tapped.
class AllOfferTableViewCellDelegate {
public:
    virtual ~AllOfferTableViewCellDelegate() = default;
    virtual void didTapAllOffer(std::int64_t sportId, const std::string& sport) = 0;
};

}  // namespace quorva
