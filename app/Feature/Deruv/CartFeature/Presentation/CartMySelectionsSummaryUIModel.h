#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MultipleTypeUIModel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UICartBetType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The summary block under the cart's selections: stakes, winnings, odds, the multiple-type
// picker, the combi boost and the state of the validate and keyboard buttons.
struct CartMySelectionsSummaryUIModel {
    using MultipleTypeUIModel = quorva::MultipleTypeUIModel;

    UICartBetType betType = UICartBetType::single;
    std::optional<std::int64_t> stake;
    std::optional<std::string> totalStake;
    std::string betEarningsTitle;
    std::string betEarnings;
    std::optional<std::string> combinedTotalOdds;
    bool isValidateButtonEnabled = false;
    std::optional<std::string> selectedMultipleTypeString;
    std::optional<std::int64_t> selectedMultipleTypeIndex;
    std::optional<std::vector<MultipleTypeUIModel>> possibleMultipeTypes;
    bool isMultipleTypeEnabled = false;
    bool isStakeInError = false;
    bool isOkButtonEnabled = false;
    bool isCombiBoostVisible = false;
    std::optional<std::string> combiBoostAdditionalWinnings;
    std::optional<std::string> combiBoostPercent;

    // The summary of the cart's type. `isEditing`: the stake being typed is out of range;
    // `hasTypedStake`: a stake is being typed.
    static CartMySelectionsSummaryUIModel make(const CartDomainModel& cart, bool isEditing, bool hasTypedStake);

    // One summary row per bet type in a list.
    UICartBetType differenceIdentifier() const { return betType; }
    bool isContentEqual(const CartMySelectionsSummaryUIModel& other) const { return *this == other; }
    bool operator==(const CartMySelectionsSummaryUIModel&) const = default;
};

}  // namespace quorva
