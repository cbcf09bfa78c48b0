#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"
#include "app/Utils/Lists/ModelIdentity.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The outcome rows of a market. Each can mark one of its outcomes selected or not, so a screen
// mirrors a tap into its rows without building them again.

struct TwoColumnsOneLineUIModel {
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t index = 0;
    std::optional<std::int64_t> marketTypeId;
    std::vector<OutcomeUIModel> outcomes;  // two

    bool operator==(const TwoColumnsOneLineUIModel&) const = default;
    std::string differenceIdentifier() const {
        return modelIdentity("TwoColumnsOneLineUIModel", {marketId, index});
    }
    bool containsOutcome(std::int64_t market, std::int64_t pos) const {
        return market == marketId &&
               std::any_of(outcomes.begin(), outcomes.end(), [pos](const OutcomeUIModel& o) { return o.pos == pos; });
    }
    void updateOutcome(std::int64_t market, std::int64_t pos, bool isSelected) {
        if (market != marketId) return;
        const auto found =
            std::find_if(outcomes.begin(), outcomes.end(), [pos](const OutcomeUIModel& o) { return o.pos == pos; });
        if (found != outcomes.end()) found->isSelected = isSelected;
    }
};

struct ThreeColumnsOneLineUIModel {
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t index = 0;
    std::optional<std::int64_t> marketTypeId;
    std::vector<std::optional<OutcomeUIModel>> outcomes;  // three, each present or absent

    bool operator==(const ThreeColumnsOneLineUIModel&) const = default;
    std::string differenceIdentifier() const {
        return modelIdentity("ThreeColumnsOneLineUIModel", {marketId, index});
    }
    bool containsOutcome(std::int64_t market, std::int64_t pos) const {
        return market == marketId && std::any_of(outcomes.begin(), outcomes.end(), [pos](const auto& o) {
                   return o && o->pos == pos;
               });
    }
    void updateOutcome(std::int64_t market, std::int64_t pos, bool isSelected) {
        if (market != marketId) return;
        const auto found =
            std::find_if(outcomes.begin(), outcomes.end(), [pos](const auto& o) { return o && o->pos == pos; });
        if (found != outcomes.end()) (*found)->isSelected = isSelected;
    }
};

struct OneColumnXLinesUIModel {
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t index = 0;
    std::optional<std::int64_t> marketTypeId;
    OutcomeUIModel outcome;

    bool operator==(const OneColumnXLinesUIModel&) const = default;
    std::string differenceIdentifier() const {
        return modelIdentity("OneColumnXLinesUIModel", {marketId, index});
    }
    bool containsOutcome(std::int64_t market, std::int64_t pos) const {
        return market == marketId && outcome.pos == pos;
    }
    void updateOutcome(std::int64_t market, std::int64_t pos, bool isSelected) {
        if (containsOutcome(market, pos)) outcome.isSelected = isSelected;
    }
};

// The title row of a market: "N°<index> <title>".
struct MarketDescriptionUIModel {
    std::int64_t marketId = 0;
    std::string title;
    std::int64_t index = 0;
    std::int64_t marketTypeId = 0;

    bool operator==(const MarketDescriptionUIModel&) const = default;
    std::string differenceIdentifier() const { return modelIdentity("MarketDescriptionUIModel", {marketId}); }
};

// A market-type group's header in the match screen. The list knows a section by its market
// type (two types may share a title); a favourite switch redraws the header itself, not the list.
struct MarketSectionHeaderUIModel {
    std::string title;
    std::int64_t identifier = 0;
    std::int64_t marketTypeId = 0;
    std::optional<std::string> marketTypeDescription;
    bool isNew = false;
    bool isFavorite = false;

    bool operator==(const MarketSectionHeaderUIModel& other) const {
        return title == other.title && identifier == other.identifier;
    }
    std::string differenceIdentifier() const { return "MarketSectionHeaderUIModel_" + std::to_string(identifier); }
    bool isContentEqual(const MarketSectionHeaderUIModel& other) const { return *this == other; }
};

}  // namespace quorva
