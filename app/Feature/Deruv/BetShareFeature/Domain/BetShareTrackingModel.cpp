/*
 * Condenses a slip and its share status into the values of a share hit. make() fills the model,
 * and screenCustomVars() turns it into an ordered list, using the label overloads for the three
 * enums. The slip itself is not needed after make().
 */
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingModel.h"

namespace quorva {

namespace {

using Model = BetShareTrackingModel;

// State and visual are separate because they do not always agree: winLight keeps its own state but
// borrows the small win's visual, so it is reported as gagne_sans_gain_reel with small_win.
std::pair<Model::State, Model::Visual> lookOf(BetShareStatus status) {
    switch (status) {
        case BetShareStatus::winHigh: return {Model::State::win, Model::Visual::winHigh};
        case BetShareStatus::winMedium: return {Model::State::win, Model::Visual::winMedium};
        case BetShareStatus::winLow: return {Model::State::win, Model::Visual::winLow};
        case BetShareStatus::winLight: return {Model::State::winLight, Model::Visual::winLow};
        case BetShareStatus::inProgress: return {Model::State::inProgress, Model::Visual::inProgress};
        case BetShareStatus::lost: return {Model::State::lost, Model::Visual::lost};
    }
    // A status that matches no case is reported as a loss.
    return {Model::State::lost, Model::Visual::lost};
}

// A win without real gain, and a loss, have no winnings worth reporting.
bool reportsWinnings(BetShareStatus status) { return status != BetShareStatus::winLight && status != BetShareStatus::lost; }

// An absent number becomes an empty value and not 0, so it cannot be mistaken for a real amount of
// zero.
AnalyticsCustomValue valueOf(const std::optional<double>& value) {
    return value ? AnalyticsCustomValue(*value) : AnalyticsCustomValue();
}

}  // namespace

BetShareTrackingModel BetShareTrackingModel::make(const BaseValidatedBetSlipDomainModel& slip, BetShareStatus status) {
    Model model;
    std::tie(model.state, model.visual) = lookOf(status);
    // Holds for a slip that is not an odds-betting one; the branch below replaces it for the
    // others.
    model.type = Type::boostedOdds;
    if (const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip)) {
        switch (odds->type) {
            case BetListType::single: model.type = Type::simple; break;
            case BetListType::combined: model.type = Type::combined; break;
            case BetListType::multiple: model.type = Type::multiple; break;
        }
        // Only odds-betting slips can bring a boost; for the rest it stays empty, and so do the
        // last three reported values.
        model.combinedBoost = odds->combinedBoost;
    }
    const auto bets = slip.bets();
    // A slip that has no bets list is counted as 0 bets.
    model.betsCount = bets ? static_cast<std::int64_t>(bets->size()) : 0;
    model.stake = slip.totalStake();
    // A slip in progress also reports its total here, while a lost one leaves the winnings empty.
    if (reportsWinnings(status)) model.winnings = slip.totalWinnings();
    return model;
}

// The returned texts are what analytics receives, so changing one splits the reported figures
// between the old and new wording.
const char* BetShareTrackingModel::label(State state) {
    switch (state) {
        case State::lost: return "perdu";
        case State::inProgress: return "en_cours";
        case State::winLight: return "gagne_sans_gain_reel";
        case State::win: return "gagne";
    }
    return "perdu";
}

const char* BetShareTrackingModel::label(Visual visual) {
    switch (visual) {
        case Visual::lost: return "lose";
        case Visual::inProgress: return "processing";
        case Visual::winLow: return "small_win";
        case Visual::winMedium: return "middle_win";
        case Visual::winHigh: return "big_win";
    }
    return "lose";
}

const char* BetShareTrackingModel::label(Type type) {
    switch (type) {
        case Type::simple: return "simple";
        case Type::combined: return "combine";
        case Type::multiple: return "multiple";
        // Not to be confused with "combibooste" in screenCustomVars(), which marks a boost on an
        // odds-betting slip.
        case Type::boostedOdds: return "combi_bonus";
    }
    return "simple";
}

std::vector<AnalyticsCustomValue> BetShareTrackingModel::screenCustomVars() const {
    // Meaning comes from position alone, so the empty seventh entry must stay to keep the boost at
    // 8 to 10. A lost single slip with one bet, a stake of 10 and no boost gives perdu, lose,
    // simple, 1, 10 and then five empty values.
    return {
        std::string(label(state)),
        std::string(label(visual)),
        std::string(label(type)),
        betsCount,
        stake,
        valueOf(winnings),
        AnalyticsCustomValue(),
        combinedBoost ? AnalyticsCustomValue(std::string("combibooste")) : AnalyticsCustomValue(),
        valueOf(combinedBoost ? combinedBoost->percentage : std::nullopt),
        valueOf(combinedBoost ? combinedBoost->additionalWinnings : std::nullopt),
    };
}

}  // namespace quorva
