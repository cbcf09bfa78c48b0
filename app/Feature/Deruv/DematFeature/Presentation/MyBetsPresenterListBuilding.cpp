// The list building half of MyBetsPresenter: slips and filter in, sections out.
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTextFormatter.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/core/DateFormatter.h"
#include "designsystem/core/DateHelper.h"
#include "designsystem/core/NumberFormatter.h"

#include <cmath>
#include <type_traits>

namespace quorva {

namespace {

using CartFormatting::money;
using CartFormatting::placeholder;
using MyQRCodesTextFormatter::moneyAbove;

// The text has exactly one run, which makeOddsText relies on when it takes runs.front().
CartStyledText styled(std::string text, ZNTTextStyle style) { return CartStyledText{{{std::move(text), style}}}; }

// A stake below the minimum is shown as the placeholder, not as an amount. With a minimum of 1, a
// stake of 0 gives the placeholder and a stake of 5 gives money(5.0).
std::string stakeText(std::int64_t stake, std::int64_t minimum) {
    return stake >= minimum ? money(static_cast<double>(stake)) : placeholder();
}

// Negative odds give the placeholder; odds of exactly 0 are still formatted as a number.
CartStyledText oddsBettingOdds(double odds) {
    return styled(odds >= 0 ? CartFormatting::odds(odds) : placeholder(), ZNTTextStyle::m_14_semibold_darkblue);
}

// Canceled falls through to share the green of won, and lost turns red. Any other status keeps the
// style the caller passed in, so that argument only matters while the bet has no outcome yet.
ZNTTextStyle outcomeStyleFor(BetStatus status, ZNTTextStyle outcomeStyle) {
    switch (status) {
    case BetStatus::canceled:
    case BetStatus::won: return ZNTTextStyle::m_14_semibold_darkgreen;
    case BetStatus::lost: return ZNTTextStyle::m_14_semibold_red;
    default: return outcomeStyle;
    }
}

ZNTTextStyle indexStyle(bool isEmphasized) {
    return isEmphasized ? ZNTTextStyle::m_11_semibold_primaryvariant : ZNTTextStyle::m_11_semibold_darkblue;
}

ZNTTextStyle labelStyle(bool isEmphasized) {
    return isEmphasized ? ZNTTextStyle::m_14_semibold_primaryvariant : ZNTTextStyle::m_14_semibold_darkblue;
}

// The bigger score sits a point lower than the label's line.
CartStyledText resultText(const std::string& score) {
    return CartStyledText{{{R::string::cart::myBetsBetCellResult(), ZNTTextStyle::m_10_semibold_textternary},
                           {score, ZNTTextStyle::m_14_semibold_textternary, false, false, -1}}};
}

// Derives the status from the result alone: a bet without one is ongoing, so live and
// finishedWithoutResult never come out of here. The return after the switch covers a value outside
// the three cases.
BetStatus boostedBetStatus(const BoostedOddsValidatedBetDomainModel& bet) {
    if (!bet.result) return BetStatus::ongoing;
    switch (bet.result->outcomeResult) {
    case OutcomeResult::lost: return BetStatus::lost;
    case OutcomeResult::won: return BetStatus::won;
    case OutcomeResult::canceled: return BetStatus::canceled;
    }
    return BetStatus::ongoing;
}

// An empty sport drops the separator too, so the text does not begin with " - ".
std::string sportAndCompetition(const BoostedOddsValidatedBetDomainModel& bet) {
    return bet.sport.empty() ? bet.comp : bet.sport + " - " + bet.comp;
}

// Takes the rows by value so that each one can be moved, not copied, into its element. The order
// of the rows is the order on screen.
std::vector<MyBetsRowElement> elements(std::vector<MyBetsRowUIModel> rows) {
    std::vector<MyBetsRowElement> wrapped;
    wrapped.reserve(rows.size());
    for (auto& row : rows) wrapped.push_back({std::move(row)});
    return wrapped;
}

MyBetsActionsUIModel actions(const std::string& id, BetSlipType type) {
    return {id, std::move(type), ButtonConfig::myBetsDelete(), ButtonConfig::myBetsShare()};
}

}  // namespace

// Builds one section per slip that passes the filter, in the order of the input. The last value of
// the result is taken from the unfiltered list: a filter that matches nothing gives no sections
// but still reports that slips exist, which lets the caller tell "no bets" from "no bets of this
// kind".
MyBetsPresenter::SectionsResult MyBetsPresenter::makeSections(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips,
                                                              std::optional<MyBetsFilterUIModel> filter) const {
    SectionsResult result{{}, filter, betSlips.empty()};
    for (const auto& slip : filterBetSlips(betSlips, filter)) {
        result.sections.push_back(std::visit(
            [this](const auto& kind) -> MyBetsSection {
                using K = std::decay_t<decltype(kind)>;
                // The slip kind is picked at compile time. The last branch takes whatever is not
                // one of the first two, so a new kind in the variant needs its own branch here
                // unless makeTombraSportSection accepts it.
                if constexpr (std::is_same_v<K, OddsBettingValidatedBetSlipDomainModel>) {
                    return makeOddsBettingSection(kind);
                } else if constexpr (std::is_same_v<K, BoostedOddsValidatedBetSlipDomainModel>) {
                    return makeBoostedOddsSection(kind);
                } else {
                    return makeTombraSportSection(kind);
                }
            },
            slip.slip));
    }
    return result;
}

// Copies the slips to keep and leaves their order as it was. Without a filter all of them stay.
std::vector<BaseValidatedBetSlipDomainModel> MyBetsPresenter::filterBetSlips(
    const std::vector<BaseValidatedBetSlipDomainModel>& betSlips, std::optional<MyBetsFilterUIModel> filter) {
    std::vector<BaseValidatedBetSlipDomainModel> kept;
    for (const auto& slip : betSlips) {
        const auto status = slip.resultStatus();
        // Resulted means anything but ongoing, so won is a subset of it: a won slip passes both
        // resulted and won, a lost slip passes resulted only, and an ongoing slip passes neither.
        const bool keep = !filter || (*filter == MyBetsFilterUIModel::ongoing && status == BetSlipResultStatus::ongoing) ||
                          (*filter == MyBetsFilterUIModel::resulted && status != BetSlipResultStatus::ongoing) ||
                          (*filter == MyBetsFilterUIModel::won && status == BetSlipResultStatus::won);
        if (keep) kept.push_back(slip);
    }
    return kept;
}

// Puts the bets inside the expand zone and the summary and action rows after it. The slip type
// decides the title and the kind of summary; the type and the number of bets together decide the
// kind of bet row.
MyBetsSection MyBetsPresenter::makeOddsBettingSection(const OddsBettingValidatedBetSlipDomainModel& slip) const {
    const std::size_t n = slip.betList.size();
    MyBetsSection section;
    section.model.betSlipId = slip.id;
    section.model.expandState = ExpandState::collapsed;
    // The header gets a result only from two bets on. A lone bet carries its status in its own
    // row.
    if (n >= 2) section.model.resultStatus = myBetsUIResultStatus(slip.resultStatus());
    MyBetsRowUIModel summary;
    // A new list type needs its own case here. Without one, summary would stay at the variant's
    // first alternative, a blank MyBetsBetUIModel, and be added to the section as such.
    switch (slip.type) {
    case BetListType::single:
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::deruv::myQRCodesSectionHeaderSimple(n));
        // One bet gets the plain winnings label, two or more get the label for the maximum.
        summary = MyQRCodesSimpleSummaryUIModel{
            stakeText(slip.singleTotalStake(), 1),
            n < 2 ? R::string::cart::potentialWinnings() : R::string::cart::potentialWinningsMax(), formatTotalWinnings(slip),
            slip.id};
        break;
    // The braces are required: the local variable below is initialised, and a jump to the next
    // case label past it would not compile.
    case BetListType::combined: {
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::cart::myQRCodesSectionHeaderCombinedTitle());
        MyQRCodesCombinedSummaryUIModel combined;
        combined.betSlipId = slip.id;
        combined.stake = stakeText(slip.combinedStake, 1);
        combined.winningsTitle = R::string::cart::potentialWinnings();
        combined.winnings = formatTotalWinnings(slip);
        combined.combinedTotalOdds = CartFormatting::odds(slip.combinedTotalOdds);
        combined.isCombiBoostVisible = slip.combinedBoost.has_value();
        // The boost may be present without an amount. The boost part is then still marked visible,
        // since that flag looks at combinedBoost alone, and the text for a missing value is shown
        // in place of the amount.
        if (slip.combinedBoost && slip.combinedBoost->additionalWinnings) {
            // The rounding comes before the 0.01 bound is applied, so the bound is compared with
            // whole cents.
            combined.combiBoostAdditionalWinnings =
                moneyAbove(MyQRCodesTextFormatter::roundedDownToCents(*slip.combinedBoost->additionalWinnings), 0.01);
        } else {
            combined.combiBoostAdditionalWinnings = R::string::cart::myCartBoostWinningsNoValue();
        }
        combined.combiBoostPercent =
            MyQRCodesTextFormatter::percentText(slip.combinedBoost ? slip.combinedBoost->percentage : std::nullopt);
        summary = combined;
        break;
    }
    case BetListType::multiple:
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::cart::myQRCodesSectionHeaderMultipleTitle());
        // The stake falls back to the placeholder on two paths: when there is no total at all, and
        // through stakeText when the total is below 1. The last text sets the multiple type
        // against the number of bets, so type 2 with 3 bets reads "2 sur 3".
        summary = MyQRCodesMultipleSummaryUIModel{
            slip.id, slip.multipleTotalStake ? stakeText(*slip.multipleTotalStake, 1) : placeholder(),
            R::string::cart::potentialWinningsMax(), formatTotalWinnings(slip),
            std::to_string(slip.multipleType) + " sur " + std::to_string(n)};
        break;
    }
    // Rows with a stake and winnings of their own are used just for a single slip of several bets,
    // where each bet was staked separately. Otherwise the summary already holds the one stake and
    // the winnings. So single with 1 bet gives a bet row, single with 3 bets gives three
    // single-bet rows, and combined with 3 bets gives three bet rows.
    const bool betRows = slip.type != BetListType::single || n == 1;
    for (const auto& bet : slip.betList) {
        if (betRows) {
            section.elementsInsideExpandZone.push_back({makeOddsBettingBetRow(bet, slip, n == 1)});
        } else {
            section.elementsInsideExpandZone.push_back({makeOddsBettingSingleBetRow(bet)});
        }
    }
    // The summary must come first here, as the actions row closes the section.
    section.elementsAfterExpandZone = elements({summary, actions(slip.id, slip.betSlipType())});
    return section;
}

// Row for a bet whose stake and winnings stand in the slip's summary. The slip is passed along for
// the combined boost only: the boost mark needs both the bet's own flag and a boost on the slip.
MyBetsBetUIModel MyBetsPresenter::makeOddsBettingBetRow(const OddsBettingValidatedBetDomainModel& bet,
                                                        const OddsBettingValidatedBetSlipDomainModel& slip,
                                                        bool isOnlyBetInBetSlip) const {
    const BetStatus status = bet.status();
    // The values are matched to the model by position, so a change to the order of its fields has
    // to be followed here and in makeBoostedOddsSection.
    return MyBetsBetUIModel{bet.id,
                            styled(bet.eventName, ZNTTextStyle::m_14_semibold_textternary),
                            bet.eventId,
                            makeEventInformation(bet),
                            makeEventBetTitle(bet.indexList, bet.marketLabel, bet.selectedOutcome, false, status,
                                              ZNTTextStyle::m_14_semibold_textternary),
                            oddsBettingOdds(bet.odds),
                            myBetsUIBetStatus(status),
                            isOnlyBetInBetSlip,
                            bet.isBoostEnabled && slip.combinedBoost.has_value()};
}

// Unlike makeOddsBettingBetRow, this row shows the bet's own stake and winnings, and its title is
// a plain string that the model does not style.
MyBetsSingleBetUIModel MyBetsPresenter::makeOddsBettingSingleBetRow(const OddsBettingValidatedBetDomainModel& bet) const {
    const BetStatus status = bet.status();
    return MyBetsSingleBetUIModel{bet.id,
                                  bet.eventName,
                                  bet.eventId,
                                  makeEventInformation(bet),
                                  makeEventBetTitle(bet.indexList, bet.marketLabel, bet.selectedOutcome, false, status,
                                                    ZNTTextStyle::m_14_semibold_textternary),
                                  makeWinningsText(status, bet.winnings),
                                  oddsBettingOdds(bet.odds),
                                  stakeText(bet.stake, 1),
                                  myBetsUIBetStatus(status)};
}

// Follows the layout of makeOddsBettingSection, with one kind of summary for any number of bets.
// The bets have neither an event id nor event information, so both are passed as nullopt, and
// selecting such a row hands the presenter no event.
MyBetsSection MyBetsPresenter::makeBoostedOddsSection(const BoostedOddsValidatedBetSlipDomainModel& slip) const {
    const std::size_t n = slip.betList.size();
    MyBetsSection section;
    section.model.betSlipId = slip.id;
    section.model.expandState = ExpandState::collapsed;
    section.model.title = MyQRCodesSectionHeaderTitle::boostedOdds();
    if (n >= 2) section.model.resultStatus = myBetsUIResultStatus(slip.resultStatus());
    for (const auto& bet : slip.betList) {
        const BetStatus status = boostedBetStatus(bet);
        const CartStyledText subtitle = makeBetTitle(bet.indexList, bet.marketTypeLabel, bet.outcomes, false, status,
                                                     ZNTTextStyle::m_14_semibold_textternary);
        // The fixed true and false at the end say that this is the only bet of the slip and that
        // no combined boost is shown.
        if (n == 1) {
            section.elementsInsideExpandZone.push_back(
                {MyBetsBetUIModel{bet.id, styled(sportAndCompetition(bet), ZNTTextStyle::m_14_semibold_textternary), std::nullopt,
                                  std::nullopt, subtitle, makeOddsText(false, bet.odds), myBetsUIBetStatus(status), true, false}});
        } else {
            section.elementsInsideExpandZone.push_back(
                {MyBetsSingleBetUIModel{bet.id, sportAndCompetition(bet), std::nullopt, std::nullopt, subtitle,
                                        makeWinningsText(status, bet.winnings), makeOddsText(false, bet.odds),
                                        stakeText(bet.stake, 1), myBetsUIBetStatus(status)}});
        }
    }
    // A lost slip shows the placeholder whatever totalWinnings holds, the same rule as in
    // formatTotalWinnings.
    const std::string winnings = slip.resultStatus() == BetSlipResultStatus::lost ? placeholder() : moneyAbove(slip.totalWinnings, 0.01);
    section.elementsAfterExpandZone = elements(
        {MyQRCodesBoostedOddsSummaryUIModel{
             slip.id, stakeText(slip.totalStake(), 1),
             n < 2 ? R::string::cart::potentialWinnings() : R::string::cart::potentialWinningsMax(), winnings},
         actions(slip.id, slip.betSlipType())});
    return section;
}

// These slips have no rows inside the expand zone: the grid information goes before it and the
// summary and actions after it. The header gets the result status whatever the number of grids,
// unlike the other two kinds.
MyBetsSection MyBetsPresenter::makeTombraSportSection(const TombraSportsValidatedBetSlipDomainModel& slip) const {
    const auto lines = static_cast<std::int64_t>(slip.tombraBets.size());
    MyBetsSection section;
    section.model.betSlipId = slip.id;
    section.model.expandState = ExpandState::collapsed;
    section.model.title = MyQRCodesSectionHeaderTitle::tombraSport();
    section.model.resultStatus = myBetsUIResultStatus(slip.resultStatus());
    // Once the slip has a result date the button text offers the results; before that it offers to
    // follow the grids, worded for their number.
    section.elementsBeforeExpandZone = elements({MyQRCodesTombraSportGridInfoUIModel{
        slip.id, makeTombraSportGridTitle(slip.grid.type.label), lines, slip.grid.gridNumber, slip.grid.type.deeplink,
        slip.resultedDate ? R::string::cart::myBetsActionsResults() : R::string::deruv::myBetsActionsFollowGrids(lines)}});
    section.elementsAfterExpandZone =
        elements({MyQRCodesTombraSportSummaryUIModel{slip.id, lines, stakeText(slip.summary.totalStake, 1)},
                  actions(slip.id, slip.betSlipType())});
    return section;
}

// Picks the small line shown with a bet. Each case needs both the status and its data: a live bet
// without a livescore gets no line at all rather than its start date, and a canceled bet has none
// either.
std::optional<CartStyledText> MyBetsPresenter::makeEventInformation(const OddsBettingValidatedBetDomainModel& bet) const {
    const BetStatus status = bet.status();
    if (status == BetStatus::live && bet.livescore) return makeLivescoreText(*bet.livescore);
    // No result exists yet in this state, so the final score is taken from the livescore. For won
    // and lost bets it comes from the result.
    if (status == BetStatus::finishedWithoutResult && bet.livescore && bet.livescore->resultedScore) {
        return resultText(*bet.livescore->resultedScore);
    }
    if (status == BetStatus::ongoing && bet.startTs) return makeStartDateText(*bet.startTs);
    if ((status == BetStatus::won || status == BetStatus::lost) && bet.result && bet.result->score) {
        return resultText(*bet.result->score);
    }
    return std::nullopt;
}

// The day comparison and both formats use the same time zone; mixing zones could put "today"
// beside an hour of another day. What counts is the calendar day, not the distance: at 23:50, a
// start at 00:10 shows the full date although it is 20 minutes away.
CartStyledText MyBetsPresenter::makeStartDateText(platform::Date date) const {
    using ZNTDesignSystem::DateFormatter;
    if (ZNTDesignSystem::DateHelper::isSameDay(date, m_deps.clock->date(), m_deps.timeZoneId)) {
        return styled(R::string::cart::betDateToday() + " " + DateFormatter::hourMinute(m_deps.timeZoneId).string(date),
                      ZNTTextStyle::m_10_semibold_textternary);
    }
    return styled(DateFormatter::dayMonthHourMinute(m_deps.timeZoneId).string(date), ZNTTextStyle::m_10_semibold_textternary);
}

// Adds up to three runs in a fixed order and skips the absent ones, so the text can end up empty
// when the livescore has none of them.
CartStyledText MyBetsPresenter::makeLivescoreText(const LivescoreEventDomainModel& livescore) {
    CartStyledText text;
    if (livescore.resultedScore) text.runs.push_back({*livescore.resultedScore, ZNTTextStyle::m_14_semibold_textternary});
    if (livescore.liveScore) text.runs.push_back({*livescore.liveScore, ZNTTextStyle::m_14_semibold_ternary});
    // The small chrono rides two points above the score's baseline.
    if (livescore.chronoOrPeriod) text.runs.push_back({" " + *livescore.chronoOrPeriod, ZNTTextStyle::m_8_medium_darkblue, false, false, 2});
    return text;
}

// A lost bet shows the placeholder even if an amount is present. A canceled bet still shows its
// amount, in the smaller style.
CartStyledText MyBetsPresenter::makeWinningsText(BetStatus status, std::optional<double> winnings) {
    if (status == BetStatus::lost) return styled(placeholder(), ZNTTextStyle::m_16_bold_blue);
    return styled(moneyAbove(winnings, 0.01),
                  status == BetStatus::canceled ? ZNTTextStyle::m_14_semibold_darkblue : ZNTTextStyle::m_16_bold_blue);
}

// Rounds to two digits before formatting, halves away from zero: 1.857 becomes 185.7, then 186,
// then 1.86. If the formatter gives nothing the run is empty, but it still exists for the
// alignment below.
CartStyledText MyBetsPresenter::makeOddsText(bool isEmphasized, double odds) {
    const std::string text =
        ZNTDesignSystem::NumberFormatter::decimalTwoDigitsGrouped().string(std::round(odds * 100.0) / 100.0).value_or("");
    CartStyledText styledText = styled(text, isEmphasized ? ZNTTextStyle::m_14_semibold_primaryvariant
                                                          : ZNTTextStyle::m_14_semibold_darkblue);
    styledText.runs.front().rightAligned = true;
    return styledText;
}

// The lost check comes first, so an amount left on a lost slip is not shown.
std::string MyBetsPresenter::formatTotalWinnings(const OddsBettingValidatedBetSlipDomainModel& slip) {
    if (slip.resultStatus() == BetSlipResultStatus::lost) return placeholder();
    return moneyAbove(slip.totalWinnings, 0.01);
}

CartStyledText MyBetsPresenter::makeTombraSportGridTitle(const std::string& label) {
    return MyQRCodesTextFormatter::tombraSportTitle(label);
}

// Makes three runs: number, market and outcomes. Emphasis changes the first two, while the status
// colours only the outcomes.
CartStyledText MyBetsPresenter::makeBetTitle(std::int64_t indexList, const std::string& marketLabel,
                                             const std::vector<std::string>& outcomes, bool isEmphasized, BetStatus status,
                                             ZNTTextStyle outcomeStyle) {
    std::string joined;
    // The separator depends on the text so far, not on the position: "1" and "N" give "1, N", but
    // an empty first outcome leaves no comma before the second.
    for (const auto& outcome : outcomes) joined += (joined.empty() ? "" : ", ") + outcome;
    return CartStyledText{{{"N°" + std::to_string(indexList) + "  ", indexStyle(isEmphasized)},
                           {marketLabel + " : ", labelStyle(isEmphasized)},
                           {joined, outcomeStyleFor(status, outcomeStyle)}}};
}

// Same three runs as makeBetTitle, for a single outcome. The callers here pass the market label as
// eventName. The no-break space keeps the colon on the line of the word before it.
CartStyledText MyBetsPresenter::makeEventBetTitle(std::int64_t indexList, const std::string& eventName, const std::string& outcome,
                                                  bool isEmphasized, BetStatus status, ZNTTextStyle outcomeStyle) {
    return CartStyledText{{{"N°" + std::to_string(indexList), indexStyle(isEmphasized)},
                           {" " + eventName + "\u00a0: ", labelStyle(isEmphasized)},
                           {outcome, outcomeStyleFor(status, outcomeStyle)}}};
}

}  // namespace quorva
