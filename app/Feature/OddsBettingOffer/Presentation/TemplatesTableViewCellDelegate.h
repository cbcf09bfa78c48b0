#pragma once

#include <cstdint>

namespace quorva {

// Told by an outcome row when the player taps one of its buttons; the button already shows
// its new state.
class TemplatesTableViewCellDelegate {
public:
    virtual ~TemplatesTableViewCellDelegate() = default;
    virtual void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) = 0;
};

}  // namespace quorva
