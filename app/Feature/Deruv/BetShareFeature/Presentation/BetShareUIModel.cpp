/*
 * Turns a slip and its already chosen look into the texts a share ticket shows. The make function
 * counts the bets, picks the winnings title, then fills the header, the rows, the date, the footer
 * lines and the tracking data. Small helpers decide which lines exist for each kind of slip and
 * format the amounts, with a placeholder for those missing or too small. Rows and footer must
 * agree: where bets carry their own stake rows, the footer's stake line is flagged off.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareUIModel.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTextFormatter.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"

namespace quorva {

namespace {

namespace texts = R::string::betShare;

// Whole euros without cents, others with two decimals.
std::string money(double amount) {
    // An amount the formatter cannot turn into text becomes the placeholder.
    return ZNTDesignSystem::CurrencyFormatter::stringDroppingWholeCents(amount).value_or(CartFormatting::placeholder());
}
std::string winningsText(std::optional<double> amount) {
    // The bound is strict: 0.01 itself shows the placeholder, 0.02 shows as an amount.
    return amount && *amount > 0.01 ? money(*amount) : CartFormatting::placeholder();
}
std::string stakeText(std::int64_t stake) {
    return stake > 0 ? money(static_cast<double>(stake)) : CartFormatting::placeholder();
}

// A word joiner after each slash, so a long title breaks at spaces rather than inside names.
std::string withJoinersAfterSlashes(const std::string& text) {
    std::string result;
    // Going byte by byte is sound in UTF-8, where the byte of a slash never occurs inside a longer
    // character.
    for (char c : text) {
        result += c;
        if (c == '/') result += "\u2060";
    }
    return result;
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const auto& part : parts) {
        // The test is on the text so far, so an empty part at the start brings no separator: "",
        // "Cup", "Final" gives "Cup - Final".
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// The separator divides a bet from the next one, so the last summary goes without.
BetShareBet summaryRow(std::int64_t stake, std::optional<double> winnings, bool isLast) {
    return {BetShareBetSummaryUIModel{texts::summaryStake(stakeText(stake)), texts::winningsShort(), winningsText(winnings),
                                      !isLast}};
}

std::vector<BetShareBet> oddsBettingRows(const OddsBettingValidatedBetSlipDomainModel& slip) {
    std::vector<BetShareBet> rows;
    // Several singles each have their own stake and winnings, so each gets a summary under its
    // details: three singles make six rows. A combined or multiple slip of three makes three, and
    // so does not repeat the slip's single stake.
    const bool withSummaries = slip.type == BetListType::single && slip.betList.size() > 1;
    for (std::size_t i = 0; i < slip.betList.size(); ++i) {
        const auto& bet = slip.betList[i];
        std::vector<std::string> parts;
        // The sport and competition may be absent and are then left out, separator included; the
        // event and market are added regardless.
        if (bet.sportName) parts.push_back(*bet.sportName);
        if (bet.compName) parts.push_back(*bet.compName);
        parts.push_back(bet.eventName);
        parts.push_back(bet.marketLabel);
        rows.push_back({BetShareBetDetailsUIModel{withJoinersAfterSlashes(joined(parts, " - ")), std::to_string(bet.indexList),
                                                  bet.selectedOutcome, CartFormatting::odds(bet.odds)}});
        if (withSummaries) rows.push_back(summaryRow(bet.stake, bet.winnings, i + 1 == slip.betList.size()));
    }
    return rows;
}

std::vector<BetShareBet> boostedOddsRows(const BoostedOddsValidatedBetSlipDomainModel& slip) {
    std::vector<BetShareBet> rows;
    // The same rule as for several singles, and the counterpart of stakeInFooter: one bet has its
    // stake in the footer, two or more have theirs in the rows.
    const bool withSummaries = slip.betList.size() >= 2;
    for (std::size_t i = 0; i < slip.betList.size(); ++i) {
        const auto& bet = slip.betList[i];
        std::vector<std::string> parts{bet.sport, bet.comp, bet.marketTypeLabel, joined(bet.outcomes, ", ")};
        if (bet.bonusPer) parts.push_back(texts::boostedOddsBonus(*bet.bonusPer));
        rows.push_back({BetShareBetDetailsUIModel{withJoinersAfterSlashes(joined(parts, " - ")), std::to_string(bet.indexList),
                                                  "1", CartFormatting::odds(bet.odds)}});
        if (withSummaries) rows.push_back(summaryRow(bet.stake, bet.winnings, i + 1 == slip.betList.size()));
    }
    return rows;
}

// The singular wording covers a count of 0 as well as 1, and a slip of neither kind gets it
// whatever its count.
std::string betType(const BaseValidatedBetSlipDomainModel& slip, std::size_t betsCount) {
    const auto count = static_cast<std::int64_t>(betsCount);
    const auto simple = [&] { return betsCount < 2 ? texts::typeSimple() : texts::typeSimpleMany(count); };
    if (const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip)) {
        switch (odds->type) {
            case BetListType::single: return simple();
            case BetListType::combined: return texts::typeCombined(count);
            case BetListType::multiple: return texts::typeMultiple(odds->multipleType, count);
        }
    }
    if (std::holds_alternative<BoostedOddsValidatedBetSlipDomainModel>(slip.slip)) return simple();
    return texts::typeSimple();
}

// A combined slip shows its total odds, or no line when the total is unknown. A lone single or
// boosted bet shows its own odds. Several singles and multiple slips have no line here, as their
// odds stand in the bet rows.
std::optional<BetShareInfoUIModel> oddsLine(const BaseValidatedBetSlipDomainModel& slip) {
    if (const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip)) {
        if (odds->type == BetListType::combined) {
            if (!odds->combinedTotalOdds) return std::nullopt;
            return BetShareInfoUIModel{texts::oddsTotal(), CartFormatting::odds(odds->combinedTotalOdds), true};
        }
        if (odds->type == BetListType::single && odds->betList.size() == 1) {
            return BetShareInfoUIModel{texts::odds(), CartFormatting::odds(odds->betList.front().odds), false};
        }
        return std::nullopt;
    }
    if (const auto* boosted = std::get_if<BoostedOddsValidatedBetSlipDomainModel>(&slip.slip);
        boosted && boosted->betList.size() == 1) {
        return BetShareInfoUIModel{texts::odds(), CartFormatting::odds(boosted->betList.front().odds), false};
    }
    return std::nullopt;
}

// False for two or more singles or boosted bets, whose stakes are in the summary rows; true for
// everything else, including a slip with no bets.
bool stakeInFooter(const BaseValidatedBetSlipDomainModel& slip, std::size_t betsCount) {
    if (const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip)) {
        return !(odds->type == BetListType::single && betsCount > 1);
    }
    return !(std::holds_alternative<BoostedOddsValidatedBetSlipDomainModel>(slip.slip) && betsCount > 1);
}

std::string boostWinningsText(std::optional<double> additionalWinnings) {
    if (!additionalWinnings) return R::string::cart::myCartBoostWinningsNoValue();
    // Rounding comes before the test, so 0.019 is cut to 0.01 and shows the placeholder rather
    // than a cent. An unknown amount has a text of its own and never gets this far.
    const double rounded = MyQRCodesTextFormatter::roundedDownToCents(*additionalWinnings);
    return rounded > 0.01 ? CartFormatting::money(rounded) : CartFormatting::placeholder();
}

// The light win is left out although it is a win, and a lost slip has no figure either.
bool showsFigure(BetShareStatus status) {
    return status == BetShareStatus::winHigh || status == BetShareStatus::winMedium || status == BetShareStatus::winLow ||
           status == BetShareStatus::inProgress;
}

}  // namespace

// The look is taken as given and not worked out again, so pass the one betShareStatus gave for
// this same slip; a cancelled slip has none and cannot be shown through here.
BetShareUIModel BetShareUIModel::make(const BaseValidatedBetSlipDomainModel& slip, BetShareStatus status,
                                      const std::string& timeZoneId) {
    const auto bets = slip.bets();
    const std::size_t betsCount = bets ? bets->size() : 0;
    const auto* odds = std::get_if<OddsBettingValidatedBetSlipDomainModel>(&slip.slip);
    const bool isCombined = odds && odds->type == BetListType::combined;
    // A combined slip of four or a lone single gets the plain title; three singles or a multiple
    // slip of three get the maximum one, as does a non-combined slip with no bets.
    const std::string winningsTitle = isCombined || betsCount == 1 ? texts::winnings() : texts::winningsMax();

    BetShareUIModel model;
    model.id = slip.id();
    model.status = status;
    if (showsFigure(status)) model.title = winningsText(slip.totalWinnings());
    // The caption is for a slip still running, where the header's figure is not yet won.
    if (status == BetShareStatus::inProgress) model.titleCaption = winningsTitle;
    model.bulletinBetType = betType(slip, betsCount);
    if (odds) {
        // A slip of neither kind leaves the list of rows empty.
        model.bets = oddsBettingRows(*odds);
    } else if (const auto* boosted = std::get_if<BoostedOddsValidatedBetSlipDomainModel>(&slip.slip)) {
        model.bets = boostedOddsRows(*boosted);
    }
    if (const auto finTs = slip.finTs()) {
        // The time zone matters here: the same instant can fall on different days in two zones. A
        // slip without a timestamp has no date line.
        const std::string date = ZNTDesignSystem::DateFormatter::shortDayMonthYear(timeZoneId).string(*finTs);
        model.firstEventDate = betsCount == 1 ? texts::date(date) : texts::dateFirst(date);
    }
    model.odds = oddsLine(slip);
    // The line is filled in either case; its last value tells whether the stake belongs in the
    // footer.
    model.stake = BetShareInfoUIModel{texts::stake(), stakeText(slip.totalStake()), stakeInFooter(slip, betsCount)};
    model.winnings = BetShareInfoUIModel{winningsTitle, winningsText(slip.totalWinnings()), true};
    // The percentage and amount are formatted once and used in both the footer line and the
    // header, so the two cannot differ.
    if (odds && odds->combinedBoost) {
        const std::string percent = MyQRCodesTextFormatter::percentText(odds->combinedBoost->percentage);
        const std::string boost = boostWinningsText(odds->combinedBoost->additionalWinnings);
        model.boostWinnings = BetShareInfoUIModel{texts::boostPercent(percent), boost, true};
        model.boostHeader = texts::boostHeaderFull(percent, boost);
    }
    model.tracking = BetShareTrackingModel::make(slip, status);
    return model;
}

}  // namespace quorva
