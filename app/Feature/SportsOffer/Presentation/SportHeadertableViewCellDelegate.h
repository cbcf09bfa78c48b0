#pragma once

#include <cstdint>

namespace quorva {

// Told when a sport header row is tapped, with the section's sport id.
class SportHeadertableViewCellDelegate {
public:
    virtual ~SportHeadertableViewCellDelegate() = default;
    virtual void didTapExpandOrCollapse(std::int64_t identifier) = 0;
};

}  // namespace quorva
