#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// The rows a pool-game grid shows as a table, shared by the play grid, the estimator and the
// follow-up screens of the pool game. Built by TombraSportsGridPresentationMapping::mapRows.

struct TombraOutcomeUIModel {
    enum class TombraOutcomeStyle { normal, winner, loser, resulted, live };

    std::string identifier;
    std::optional<std::int64_t> pos;
    std::string text;
    bool isSelected = false;
    bool userInteractionEnabled = false;
    TombraOutcomeStyle style = TombraOutcomeStyle::normal;
    std::optional<std::int64_t> percentages;

    bool operator==(const TombraOutcomeUIModel&) const = default;
};

struct OpponentUIModel {
    std::string name;
    std::optional<std::int64_t> handicap;
    std::optional<std::int64_t> position;

    // "Handicap [+2]", "Handicap [-1]"; absent without handicap or for 0.
    std::optional<std::string> handicapText() const {
        if (!handicap || *handicap == 0) return std::nullopt;
        return "Handicap [" + std::string(*handicap > 0 ? "+" : "") + std::to_string(*handicap) + "]";
    }

    bool operator==(const OpponentUIModel&) const = default;
};

struct OpponentDetailsUIModel {
    OpponentUIModel opponentOne;
    OpponentUIModel opponentTwo;
    bool operator==(const OpponentDetailsUIModel&) const = default;
};

// The right-hand element of an event row: a short text, the statistics button or a live badge.
struct RightElementUIModel {
    struct RightLabel {
        std::string text;
        bool operator==(const RightLabel&) const = default;
    };
    struct Stats {
        bool operator==(const Stats&) const = default;
    };
    struct Live {
        bool operator==(const Live&) const = default;
    };
    std::variant<RightLabel, Stats, Live> value;

    static RightElementUIModel rightLabel(std::string text) { return {RightLabel{std::move(text)}}; }
    static RightElementUIModel stats() { return {Stats{}}; }
    static RightElementUIModel live() { return {Live{}}; }

    bool operator==(const RightElementUIModel&) const = default;
};

// The badge style of a match that shows a status in place of its outcomes.
enum class TombraSportGridEventStatusStyle { winner, cancelled };

struct TombraGridEventStatusUI {
    struct Canceled {
        TombraSportGridEventStatusStyle style = TombraSportGridEventStatusStyle::cancelled;
        bool operator==(const Canceled&) const = default;
    };
    struct ShowOutcomes {
        bool operator==(const ShowOutcomes&) const = default;
    };
    std::variant<ShowOutcomes, Canceled> value;

    static TombraGridEventStatusUI canceled(TombraSportGridEventStatusStyle style) { return {Canceled{style}}; }
    static TombraGridEventStatusUI showOutcomes() { return {ShowOutcomes{}}; }
    const Canceled* canceledStatus() const { return std::get_if<Canceled>(&value); }

    bool operator==(const TombraGridEventStatusUI&) const = default;
};

struct TombraSportsEventUIModel {
    std::int64_t eventId = 0;
    // The line the row belongs to; outcome taps are sent with it.
    std::optional<std::string> betId;
    std::vector<TombraOutcomeUIModel> outcomes;
    OpponentDetailsUIModel opponentDetails;
    std::optional<RightElementUIModel> rightElement;
    TombraGridEventStatusUI status = TombraGridEventStatusUI::showOutcomes();
    std::string gridType;

    bool operator==(const TombraSportsEventUIModel&) const = default;
};

struct TombraSportsEventPercentageUIModel {
    std::int64_t eventId = 0;
    std::vector<TombraOutcomeUIModel> outcomes;
    bool operator==(const TombraSportsEventPercentageUIModel&) const = default;
};

struct TombraSportsEventLiveUIModel {
    std::int64_t eventId = 0;
    std::string score;
    std::string chronoOrPeriod;
    bool operator==(const TombraSportsEventLiveUIModel&) const = default;
};

struct TombraSportsRowUIModel {
    struct Separator {
        std::int64_t number = 0;
        bool operator==(const Separator&) const = default;
    };
    std::variant<TombraSportsEventUIModel, TombraSportsEventPercentageUIModel, TombraSportsEventLiveUIModel, Separator>
        value;

    // "event_12", "percentage_12", "live_12", "separator_12": one identity per row for diffing.
    std::string diffIdentifier() const;

    bool operator==(const TombraSportsRowUIModel&) const = default;
};

}  // namespace quorva
