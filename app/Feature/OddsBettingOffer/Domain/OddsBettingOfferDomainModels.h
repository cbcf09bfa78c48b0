#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// How a market's outcomes are laid out in the lists.
enum class EventTemplate {
    columnXLines = 1,
    twoColumns1Line = 2,
    threeColumns1Line = 3,
    threeColumsThreeLines = 4,
    exactScore = 5,
};

// Which side an outcome stands for.
enum class OutcomeWinner {
    draw = 0,
    leftWinner = 1,
    rightWinner = 2,
    other = 3,
};

// None for a raw value that names no case.
std::optional<EventTemplate> eventTemplate(std::int64_t rawValue);
std::optional<OutcomeWinner> outcomeWinner(std::int64_t rawValue);

struct EventSportDomainModel {
    std::int64_t sportId = 0;
    std::string sport;
    std::string sportShortName;

    bool operator==(const EventSportDomainModel&) const = default;
};

struct EventCompetitionDomainModel {
    std::int64_t compId = 0;
    std::string comp;
    std::string compFlag;
    EventSportDomainModel sport;

    bool operator==(const EventCompetitionDomainModel&) const = default;
};

// One outcome as the lists show it, with whether it is in the bet slip.
struct OutcomeDomainModel {
    double odds = 0;
    std::string lib;
    std::int64_t pos = 0;
    bool isValid = false;
    OutcomeWinner winner = OutcomeWinner::other;
    bool isSelected = false;
    std::optional<std::int64_t> percentage;

    bool operator==(const OutcomeDomainModel&) const = default;
};

struct MarketEventDomainModel {
    std::int64_t marketId = 0;
    std::int64_t index = 0;
    std::string lib;
    std::int64_t pos = 0;
    EventTemplate eventTemplate = EventTemplate::columnXLines;
    std::string pariType;
    std::int64_t pariTypeId = 0;
    bool isNew = false;
    std::optional<std::string> pariTypeDescription;
    std::string handicap;
    std::vector<OutcomeDomainModel> outcomes;

    bool operator==(const MarketEventDomainModel&) const = default;
};

// One event of the offer as the use cases hand it to the screens.
struct EventDomainModel {
    std::int64_t eventId = 0;
    platform::Date finTs{};
    std::int64_t eventType = 0;
    std::string match;
    std::int64_t marketCount = 0;
    std::int64_t index = 0;
    std::int64_t statId = 0;
    std::vector<MarketEventDomainModel> markets;
    EventCompetitionDomainModel competition;
    bool isBoostEnabled = false;
    bool isFavorite = false;
    std::optional<std::string> edito;

    bool operator==(const EventDomainModel&) const = default;
};

}  // namespace quorva
