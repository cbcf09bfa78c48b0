#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchUIModels.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the markets tab of the match screen can be told.
class MatchViewProtocol {
public:
    virtual ~MatchViewProtocol() = default;
    // `scrollToSection`: the section whose header row goes to the top, once the table shows them.
    virtual void displayMarkets(const std::vector<MatchMarketSection>& sections, const EventMatchUIModel& event,
                                std::optional<std::size_t> scrollToSection) = 0;
    virtual void displayChipFilters(const std::vector<ChipFilterUIModel>& chips,
                                    const std::optional<std::string>& selectedGroupIdentifier) = 0;
    virtual void displayArjelMessage(ArjelState state) = 0;
    // The market type's explanation over the screen; `onShow` once shown, `onDismiss` once closed.
    virtual void presentToolTip(const std::string& title, const std::string& description, std::function<void()> onShow,
                                std::function<void()> onDismiss) = 0;
};

}  // namespace quorva
