#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Told by a market-type header of the match screen: its favourite switch changed (the switch
// already shows the new state), or its explanation button was tapped.
class MatchMarketSectionTableViewCellDelegate {
public:
    virtual ~MatchMarketSectionTableViewCellDelegate() = default;
    virtual void onFavoriteSwitchValueChanged(bool isOn, std::int64_t identifier) = 0;
    virtual void didTapToolTip(const std::string& marketTitle, const std::string& description) = 0;
};

}  // namespace quorva
