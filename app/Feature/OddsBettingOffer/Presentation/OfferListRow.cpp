/*
 * Answers outcome questions for a row by visiting its variant: a compile-time check of the model
 * type picks either the model's own calls or a neutral result, so callers can loop over mixed rows
 * without testing their kind.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferListRow.h"


namespace quorva {

namespace {

template <class Model>
concept OutcomeModelSelectable = requires(Model& model, std::int64_t id, bool flag) {
    model.containsOutcome(id, id);
    model.updateOutcome(id, id, flag);
};

}  // namespace

bool OfferListRow::isOutcomeRow() const {
    // decay_t drops the const of the visited model; otherwise a non-const updateOutcome would fail
    // the check and no row would count.
    return std::visit([](const auto& model) { return OutcomeModelSelectable<std::decay_t<decltype(model)>>; }, value);
}

bool OfferListRow::containsOutcome(std::int64_t marketId, std::int64_t pos) const {
    return std::visit(
        [&](const auto& model) {
            if constexpr (OutcomeModelSelectable<std::decay_t<decltype(model)>>) {
                return model.containsOutcome(marketId, pos);
            } else {
                return false;
            }
        },
        value);
}

void OfferListRow::updateOutcome(std::int64_t marketId, std::int64_t pos, bool isSelected) {
    std::visit(
        [&](auto& model) {
            if constexpr (OutcomeModelSelectable<std::decay_t<decltype(model)>>) {
                model.updateOutcome(marketId, pos, isSelected);
            }
        },
        value);
}

}  // namespace quorva
