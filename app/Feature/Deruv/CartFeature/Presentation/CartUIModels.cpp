/*
 * Merges typed stake figures into a bet row and gives each row of a section the identity that list
 * diffing compares.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <type_traits>

namespace quorva {

namespace {

std::string sectionName(CartSectionType type) {
    return type == CartSectionType::oddsBetting ? "oddsBetting" : "boostedOdds";
}

}  // namespace

bool CartBetUIModel::apply(const CartBetStakeUIModel& figures) {
    // The id and type of the figures are not checked here, so the caller must pick the matching
    // row.
    if (stake == figures.stake && earnings == figures.earnings && isStakeInError == figures.isStakeInError &&
        isOkButtonEnabled == figures.isOkButtonEnabled) {
        return false;
    }
    stake = figures.stake;
    earnings = figures.earnings;
    isStakeInError = figures.isStakeInError;
    isOkButtonEnabled = figures.isOkButtonEnabled;
    return true;
}

std::string differenceIdentifier(const CartRowUIModel& row) {
    // The prefix is the kind's position in the variant: a bet with id "7" gives "3:7". Reordering
    // the variant's types changes these identities.
    const std::string kind = std::to_string(row.index()) + ":";
    return std::visit(
        [&](const auto& model) -> std::string {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, CartEmptySectionUIModel>) {
                return kind + sectionName(model.type);
            } else if constexpr (std::is_same_v<Model, CartBetUIModel>) {
                return kind + model.id;
            } else if constexpr (std::is_same_v<Model, CartMySelectionsSummaryUIModel>) {
                return kind + std::to_string(static_cast<int>(model.differenceIdentifier()));
            } else {
                // A new kind of row needs a string field of this name or a branch of its own
                // above.
                return kind + model.differenceIdentifier;
            }
        },
        row);
}

}  // namespace quorva
