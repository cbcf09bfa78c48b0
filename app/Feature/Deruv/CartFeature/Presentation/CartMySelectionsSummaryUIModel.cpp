#include "app/Feature/Deruv/CartFeature/Presentation/CartMySelectionsSummaryUIModel.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

using CartFormatting::money;
using CartFormatting::placeholder;
using CartFormatting::winnings;

std::string multipleTypeText(std::int64_t k, std::size_t n) { return std::to_string(k) + " sur " + std::to_string(n); }

// The boost's extra winnings: the text for an unknown amount, the amount rounded down to cents,
// or nothing when it is too small to show.
std::optional<std::string> combiBoostWinningsText(const std::optional<double>& additionalWinnings) {
    if (!additionalWinnings) return R::string::cart::myCartBoostWinningsNoValue();
    // The tiny addend keeps amounts like 1.23 from falling to 1.22 through binary rounding.
    const double roundedDown = std::floor((*additionalWinnings + 0.0000001) * 100.0) / 100.0;
    if (roundedDown <= 0.01) return std::nullopt;
    return money(roundedDown);
}

// The boost applies when its grid level gave a percentage; errors of the cart clear it.
std::optional<std::string> combiBoostPercentText(const std::optional<CombinedBoostDomainModel>& boost) {
    if (!boost || !boost->percentage || *boost->percentage <= 0.000001) return std::nullopt;
    return CartFormatting::percent(*boost->percentage);
}

// The bundle's texts do not change while the app runs; the summary is built at every stake
// key, so its titles are read once.
const std::string& potentialWinningsTitle() {
    static const std::string title = R::string::cart::potentialWinnings();
    return title;
}

const std::string& potentialWinningsMaxTitle() {
    static const std::string title = R::string::cart::potentialWinningsMax();
    return title;
}

}  // namespace

CartMySelectionsSummaryUIModel CartMySelectionsSummaryUIModel::make(const CartDomainModel& cart, bool isEditing,
                                                                    bool hasTypedStake) {
    CartMySelectionsSummaryUIModel model;
    model.betType = uiCartBetType(cart.betListType);
    model.isValidateButtonEnabled = !isEditing && cart.errorList.empty();
    model.isStakeInError = isEditing && hasTypedStake;
    model.isOkButtonEnabled = !isEditing;
    std::optional<double> earnings;
    switch (cart.betListType) {
    case BetListType::single:
        model.totalStake = cart.singleTotalStake > 0 ? money(static_cast<double>(cart.singleTotalStake)) : placeholder();
        model.betEarningsTitle = cart.betList.size() == 1 ? potentialWinningsTitle() : potentialWinningsMaxTitle();
        earnings = cart.singleTotalWinnings;
        break;
    case BetListType::combined:
        model.stake = cart.combinedStake;
        model.betEarningsTitle = potentialWinningsTitle();
        earnings = cart.combinedWinningsWithBoost;
        model.combinedTotalOdds = CartFormatting::odds(cart.combinedTotalOdds);
        // Only what applies is shown: no block without a boost percentage, no extra winnings
        // while the stake typed is out of range.
        model.combiBoostPercent = combiBoostPercentText(cart.combinedBoost);
        model.isCombiBoostVisible = model.combiBoostPercent.has_value();
        if (model.isCombiBoostVisible && !isEditing) {
            model.combiBoostAdditionalWinnings = combiBoostWinningsText(cart.combinedBoost->additionalWinnings);
        }
        break;
    case BetListType::multiple: {
        model.stake = cart.multipleStake;
        model.totalStake = cart.multipleTotalStake && *cart.multipleTotalStake > 0
                              ? money(static_cast<double>(*cart.multipleTotalStake))
                              : placeholder();
        model.betEarningsTitle = potentialWinningsMaxTitle();
        earnings = cart.multipleWinnings;
        const std::size_t n = cart.betList.size();
        std::vector<MultipleTypeUIModel> choices;
        for (const std::int64_t k : cart.possibleMultipleTypeList) choices.push_back({k, multipleTypeText(k, n)});
        const auto& list = cart.possibleMultipleTypeList;
        if (!list.empty()) {
            model.selectedMultipleTypeString = multipleTypeText(cart.multipleType, n);
            const auto selected = std::find(list.begin(), list.end(), cart.multipleType);
            if (selected != list.end()) model.selectedMultipleTypeIndex = selected - list.begin();
        }
        model.isMultipleTypeEnabled = !choices.empty();
        model.possibleMultipeTypes = std::move(choices);
        break;
    }
    }
    model.betEarnings = isEditing ? placeholder() : winnings(earnings);
    return model;
}

}  // namespace quorva
