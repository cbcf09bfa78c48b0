/*
 * Turns a validated slip into one of six looks, then maps a look to its colour, images and catch
 * phrase. The slip's result is read first; a win is then checked for lost or cancelled bets, and
 * what remains is scored from odds times winnings and compared with two thresholds. The lookups
 * hold no state and return views of string literals, which stay valid for the whole run. A value
 * outside the enum falls through to the low-win resource, or to no phrase.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareStatus.h"

#include <cmath>
#include <limits>

namespace quorva {

namespace {

constexpr double kMediumScore = 200.0;
constexpr double kHighScore = 600.0;

template <class Bet, class Value>
double mean(const std::vector<Bet>& bets, Value value) {
    double sum = 0.0;
    for (const auto& bet : bets) sum += value(bet);
    // 0 / 0 is not a number, which the rule reads as the highest look.
    return bets.empty() ? std::numeric_limits<double>::quiet_NaN() : sum / static_cast<double>(bets.size());
}

}  // namespace

// Two single bets, odds 2 with winnings 50 and odds 3 with winnings 100, give (100 + 300) / 2 =
// 200. A slip of neither kind scores 0.
double betShareWinScore(const BaseValidatedBetSlipDomainModel& slip) {
    if (const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip)) {
        switch (odds->type) {
            case BetListType::single:
                return mean(odds->betList, [](const OddsBettingValidatedBetDomainModel& bet) {
                    // Unknown winnings count as 0, yet the bet still weighs in the divisor and
                    // lowers the mean.
                    return bet.odds * bet.winnings.value_or(0.0);
                });
            case BetListType::combined:
                return odds->combinedTotalOdds.value_or(0.0) * odds->totalWinnings;
            case BetListType::multiple:
                // Each bet's odds meet the whole slip's winnings here: odds 2 and 4 with a total
                // of 100 give (200 + 400) / 2 = 300.
                return mean(odds->betList, [total = odds->totalWinnings](const OddsBettingValidatedBetDomainModel& bet) {
                    return bet.odds * total;
                });
        }
        return 0.0;
    }
    if (const auto* boosted = std::get_if<BoostedOddsValidatedBetSlipDomainModel>(&slip.slip)) {
        return mean(boosted->betList, [](const BoostedOddsValidatedBetDomainModel& bet) { return bet.odds * bet.winnings; });
    }
    return 0.0;
}

std::optional<BetShareStatus> betShareStatus(const BaseValidatedBetSlipDomainModel& slip) {
    switch (slip.resultStatus()) {
        case BetSlipResultStatus::ongoing: return BetShareStatus::inProgress;
        case BetSlipResultStatus::lost: return BetShareStatus::lost;
        case BetSlipResultStatus::canceled: return std::nullopt;
        case BetSlipResultStatus::won: break;
    }
    // Tested before the score, so such a win stays light however large its winnings are.
    if (slip.isWonWithLostOrCanceledBets()) return BetShareStatus::winLight;
    const double score = betShareWinScore(slip);
    // Ordered comparisons with a NaN are false, so without isnan a win averaged over no bets would
    // drop to winLow. The bounds are inclusive: 600 is high, 200 is medium, 199.99 is low.
    if (std::isnan(score) || score >= kHighScore) return BetShareStatus::winHigh;
    if (score >= kMediumScore) return BetShareStatus::winMedium;
    return BetShareStatus::winLow;
}

std::string_view indicatorColor(BetShareStatus status) {
    switch (status) {
        case BetShareStatus::winHigh: return "BetShareIndicatorGold";
        case BetShareStatus::winMedium:
        case BetShareStatus::winLow:
        case BetShareStatus::winLight: return "BetShareIndicatorGreen";
        case BetShareStatus::inProgress: return "BetShareIndicatorOrange";
        case BetShareStatus::lost: return "BetShareIndicatorRed";
    }
    return "BetShareIndicatorGreen";
}

std::string_view backgroundImage(BetShareStatus status) {
    switch (status) {
        case BetShareStatus::winHigh: return "BetShare/backgroundWinHigh";
        case BetShareStatus::winMedium: return "BetShare/backgroundWinMedium";
        case BetShareStatus::winLow:
        case BetShareStatus::winLight: return "BetShare/backgroundWinLow";
        case BetShareStatus::inProgress: return "BetShare/backgroundInProgress";
        case BetShareStatus::lost: return "BetShare/backgroundLost";
    }
    return "BetShare/backgroundWinLow";
}

std::string_view titleImage(BetShareStatus status) {
    switch (status) {
        case BetShareStatus::winHigh: return "BetShare/titleWinHigh";
        case BetShareStatus::winMedium:
        case BetShareStatus::winLow:
        case BetShareStatus::winLight: return "BetShare/titleWin";
        case BetShareStatus::inProgress: return "BetShare/titleInProgress";
        case BetShareStatus::lost: return "BetShare/titleLost";
    }
    return "BetShare/titleWin";
}

std::optional<std::string_view> catchPhraseKey(BetShareStatus status) {
    switch (status) {
        case BetShareStatus::winHigh: return "catchPhrase.winHigh";
        case BetShareStatus::winMedium: return "catchPhrase.winMedium";
        case BetShareStatus::winLow:
        case BetShareStatus::winLight: return "catchPhrase.winLow";
        case BetShareStatus::inProgress: return "catchPhrase.inProgress";
        case BetShareStatus::lost: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace quorva
