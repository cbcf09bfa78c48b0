#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One section of the boosted-odds list: one boosted odd.
struct BoostedOddsOfferUIModel {
    std::int64_t marketBonusId = 0;

    bool operator==(const BoostedOddsOfferUIModel&) const = default;
    std::int64_t differenceIdentifier() const { return marketBonusId; }
    bool isContentEqual(const BoostedOddsOfferUIModel& other) const { return *this == other; }
};

// The header row: sport (or the multi-sport text), competition, details and market type.
struct BoostedOddsOfferHeaderUIModel {
    std::int64_t marketBonusId = 0;
    std::string sport;
    std::string competition;
    std::string compFlag;
    std::int64_t sportId = 0;
    std::string details;
    // Absent hides the more-bets button.
    std::optional<std::string> seeMore;
    std::string marketType;

    bool operator==(const BoostedOddsOfferHeaderUIModel&) const = default;
    // Shared with the footer: the diff pairs header with header and footer with footer by order.
    std::string differenceIdentifier() const { return std::to_string(marketBonusId); }
};

// One selection line of a boosted odd.
struct BoostedOddsOfferBonusUIModel {
    std::int64_t marketBonusId = 0;
    std::string match;
    std::string pronostic;
    std::string cote;
    std::int64_t sportId = 0;

    bool operator==(const BoostedOddsOfferBonusUIModel&) const = default;
    std::string differenceIdentifier() const { return std::to_string(marketBonusId) + "_" + pronostic; }
};

// The footer row: the odds before, struck through, and the outcome button with the boosted odds.
struct BoostedOddsOfferFooterUIModel {
    std::int64_t marketBonusId = 0;
    std::int64_t sportId = 0;
    std::string coteBefore;
    std::string coteAfter;
    std::string bonusPercent;
    bool isSelected = false;
    BoostedOddsTrackingData trackingData;

    bool operator==(const BoostedOddsOfferFooterUIModel&) const = default;
    std::string differenceIdentifier() const { return std::to_string(marketBonusId); }
};

}  // namespace quorva
