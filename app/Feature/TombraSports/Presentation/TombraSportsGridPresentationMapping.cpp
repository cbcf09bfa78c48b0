/*
 * Turns a grid's matches, the player's picks and the live scores into one flat list of table rows,
 * in match order. For each match mapRows builds the outcomes and the event row, then adds a live
 * row, a percentages row and a separator where the context and the data call for them. The small
 * predicates group the contexts by what their screens show; style and rightElement use them to
 * settle an outcome's look and the element on the right.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/DateHelper.h"

#include <algorithm>

namespace quorva {

namespace {

using Context = TombraSportsGridRowsContext;
using Style = TombraOutcomeUIModel::TombraOutcomeStyle;

// Makes the declaration order of the contexts count: isPlayable accepts everything up to noStatus,
// so a value inserted before it becomes playable too.
int rank(Context status) { return static_cast<int>(status); }

// The estimator's four statuses and the play grid.
bool isPlayable(Context status) { return rank(status) <= rank(Context::noStatus); }

// Screens showing a player's own picks against the results.
bool comparesPicks(Context status) {
    return status == Context::noStatus || status == Context::myGrids || status == Context::myBets ||
           status == Context::betShare;
}

// The screens of a validated or resulted grid, where a cancelled match counts for everybody.
bool isFollowUp(Context status) {
    return status == Context::myBets || status == Context::resultedGrid || status == Context::betShare;
}

// A result outranks the live score: once there is one, an outcome other than the winning one is
// normal. Where picks are compared, loser marks the winning outcome the player missed, not the
// wrong pick: if A won and only B was picked, A is loser and B stays normal.
Style style(const TombraSportsEventDomainModel& event, const std::string& label, bool picked, Context status,
            const LivescoreEventDomainModel* livescore) {
    if (event.result) {
        if (const auto* won = event.result->winningOutcome(); won && won->label == label) {
            if (comparesPicks(status)) return picked ? Style::winner : Style::loser;
            if (status == Context::resultedGrid) return Style::winner;
            return Style::resulted;
        }
        return Style::normal;
    }
    // Reached only without a result: the outcome currently winning in a live match.
    if (livescore && livescore->status == LivescoreEventStatus::live && livescore->winner && *livescore->winner == label) {
        return Style::live;
    }
    return Style::normal;
}

std::string shortDate(platform::Date date, const TombraSportsGridPresentationMapping::Clock& clock) {
    return ZNTDesignSystem::DateHelper::timeOrDayMonth(date, clock.now, clock.timeZoneId);
}

}  // namespace

std::vector<TombraSportsRowUIModel> TombraSportsGridPresentationMapping::mapRows(
    const std::optional<std::string>& betId, const std::optional<std::vector<TombraSportsEventDomainModel>>& events,
    const std::map<std::int64_t, TombraSportsEventBet>& betEvents, TombraSportsGridRowsContext status,
    const std::string& gridType, const std::optional<Livescores>& livescores, const Clock& clock) {
    std::vector<TombraSportsRowUIModel> rows;
    if (!events) return rows;
    for (std::size_t i = 0; i < events->size(); ++i) {
        const TombraSportsEventDomainModel& event = (*events)[i];
        std::vector<std::string> picked;
        // A match without a bet, or a bet without labels, leaves `picked` empty, so none of its
        // outcomes is shown as picked.
        if (const auto bet = betEvents.find(event.eventId); bet != betEvents.end() && bet->second.labels()) {
            picked = *bet->second.labels();
        }
        // Points into the caller's map and stays null when the match has no live score.
        const LivescoreEventDomainModel* livescore = nullptr;
        if (livescores) {
            if (const auto found = livescores->find(event.eventId); found != livescores->end()) livescore = &found->second;
        }

        std::vector<TombraOutcomeUIModel> outcomes;
        outcomes.reserve(event.outcomes.size());
        for (const TombraSportsOutcomeDomainModel& outcome : event.outcomes) {
            const bool isPicked = std::find(picked.begin(), picked.end(), outcome.label) != picked.end();
            // For bet "b7", match 12 and label "N" the identifier is "b7_12_N", and "12_N" without
            // a bet, so the same outcome in two bets stays distinct.
            const std::string suffix = std::to_string(event.eventId) + "_" + outcome.label;
            outcomes.push_back({betId ? *betId + "_" + suffix : suffix, outcome.position, outcome.label, isPicked,
                                isPlayable(status), style(event, outcome.label, isPicked, status, livescore),
                                outcome.percent});
        }

        TombraSportsEventUIModel row;
        row.eventId = event.eventId;
        row.betId = betId;
        // Copied, not moved: the percentages check below still reads `outcomes`, and the
        // percentages row may take it over.
        row.outcomes = outcomes;
        // A handicap of 0 counts as none. Otherwise the second team gets the opposite sign: 2 for
        // the first is -2 for the second. Only the first carries the match's number, counted from
        // 1.
        const bool hasHandicap = event.handicap && *event.handicap != 0;
        row.opponentDetails.opponentOne = {event.team1, hasHandicap ? event.handicap : std::nullopt,
                                           static_cast<std::int64_t>(i + 1)};
        row.opponentDetails.opponentTwo = {event.team2, hasHandicap ? std::optional(-*event.handicap) : std::nullopt,
                                           std::nullopt};
        row.rightElement = rightElement(event, status, livescore, clock);
        if (event.status == TombraSportsEventStatusDomainModel::canceled) {
            row.status = TombraGridEventStatusUI::canceled(isFollowUp(status) ? TombraSportGridEventStatusStyle::winner
                                                                              : TombraSportGridEventStatusStyle::cancelled);
        }
        row.gridType = gridType;
        rows.push_back({std::move(row)});

        // A known result suppresses the live row even while the live score still says live.
        if (!event.result && livescore && livescore->status == LivescoreEventStatus::live) {
            rows.push_back({TombraSportsEventLiveUIModel{event.eventId, livescore->liveScore.value_or(""),
                                                         livescore->chronoOrPeriod.value_or("")}});
        }
        // One share above 0 is enough; if all are absent or 0 the row is left out.
        const bool hasPercentages = std::any_of(outcomes.begin(), outcomes.end(),
                                                [](const TombraOutcomeUIModel& o) { return o.percentages.value_or(0) > 0; });
        if ((status == Context::open || status == Context::noStatus || status == Context::myGrids) && hasPercentages) {
            rows.push_back({TombraSportsEventPercentageUIModel{event.eventId, std::move(outcomes)}});
        }
        // Separators stand between matches, so the last match gets none.
        if (status == Context::myBets && i + 1 < events->size()) {
            rows.push_back({TombraSportsRowUIModel::Separator{event.eventId}});
        }
    }
    return rows;
}

// The first case that applies wins. Outside the follow-up screens the context alone decides
// between statistics and nothing. On them the order is cancelled, result, live, finished, then the
// date of a match still to come.
std::optional<RightElementUIModel> TombraSportsGridPresentationMapping::rightElement(
    const TombraSportsEventDomainModel& event, TombraSportsGridRowsContext status, const LivescoreEventDomainModel* livescore,
    const Clock& clock) {
    if (!isFollowUp(status)) {
        if (status == Context::pending || status == Context::canceled || status == Context::resulted) return std::nullopt;
        return RightElementUIModel::stats();
    }
    if (event.status == TombraSportsEventStatusDomainModel::canceled) {
        return RightElementUIModel::rightLabel(R::string::tombraSports::tombrasportsResultsStatusCanceled());
    }
    if (event.result) {
        // A result without a winning outcome falls through to the live score and the date.
        if (const auto* won = event.result->winningOutcome()) return RightElementUIModel::rightLabel(won->score);
    }
    if (livescore) {
        if (livescore->status == LivescoreEventStatus::live) return RightElementUIModel::live();
        if (livescore->status == LivescoreEventStatus::finished) {
            return RightElementUIModel::rightLabel(livescore->resultedScore.value_or(""));
        }
    }
    // A match whose time has passed, with neither a score nor a result to show, gets no element.
    if (event.date && *event.date > clock.now) return RightElementUIModel::rightLabel(shortDate(*event.date, clock));
    return std::nullopt;
}

}  // namespace quorva
