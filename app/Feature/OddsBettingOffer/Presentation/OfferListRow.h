#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketRowUIModels.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace quorva {

// One row of an offer list: exactly one of the row models. The list diffing matches rows by
// the model's identity ("<type>_<id>") and redraws a matched row whose model changed.
struct OfferListRow {
    using Value = std::variant<EventDetailsUIModel, MarketDescriptionUIModel, TwoColumnsOneLineUIModel,
                               ThreeColumnsOneLineUIModel, OneColumnXLinesUIModel, ShowMoreOrLessUIModel,
                               SeparatorUIModel, PromoPageUIModel, MarketSectionHeaderUIModel>;
    Value value;

    template <class Model>
        requires std::is_constructible_v<Value, Model>
    // Implicit: a row is built from its model wherever a row is expected.
    OfferListRow(Model model) : value(std::move(model)) {}

    bool operator==(const OfferListRow&) const = default;
    std::string differenceIdentifier() const {
        return std::visit([](const auto& model) { return std::string(model.differenceIdentifier()); }, value);
    }
    bool isContentEqual(const OfferListRow& other) const { return *this == other; }

    template <class Model>
    const Model* as() const {
        return std::get_if<Model>(&value);
    }
    template <class Model>
    Model* as() {
        return std::get_if<Model>(&value);
    }

    // An outcome row (two, three or one column).
    bool isOutcomeRow() const;
    bool containsOutcome(std::int64_t marketId, std::int64_t pos) const;
    // Marks the outcome on an outcome row; other rows stay as they are.
    void updateOutcome(std::int64_t marketId, std::int64_t pos, bool isSelected);
};

}  // namespace quorva
