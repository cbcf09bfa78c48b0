#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferUIModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"
#include "app/Utils/Lists/DiffableSection.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quorva {

// One row of a boosted odd's section; rows of different kinds are never content-equal.
struct BoostedOddsRow {
    using Value = std::variant<BoostedOddsOfferHeaderUIModel, BoostedOddsOfferBonusUIModel, BoostedOddsOfferFooterUIModel,
                               SeparatorUIModel>;
    Value value;

    template <class Model>
        requires std::is_constructible_v<Value, Model>
    // Implicit: a row is built from its model wherever a row is expected.
    BoostedOddsRow(Model model) : value(std::move(model)) {}

    bool operator==(const BoostedOddsRow&) const = default;
    std::string differenceIdentifier() const {
        return std::visit([](const auto& model) { return std::string(model.differenceIdentifier()); }, value);
    }
    bool isContentEqual(const BoostedOddsRow& other) const { return *this == other; }

    template <class Model>
    const Model* as() const {
        return std::get_if<Model>(&value);
    }
    template <class Model>
    Model* as() {
        return std::get_if<Model>(&value);
    }
};

using BoostedOddsSection = DiffableSection<BoostedOddsOfferUIModel, BoostedOddsRow>;

inline bool operator==(const BoostedOddsSection& a, const BoostedOddsSection& b) {
    return a.model == b.model && a.elements == b.elements;
}

}  // namespace quorva
