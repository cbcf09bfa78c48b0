/*
 * Turns domain events into the row lists of the offer screens, from the inside out. A market
 * becomes a title and outcome rows shaped by its template, and mapMarkets() splits these between
 * visible and hidden and adds the footer. eventSection() puts the event's header in front, and
 * eventsSections() groups the events by day and picks the one that gets the promotion. Nothing is
 * kept between calls; counters and maps live only within one.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"

#include <algorithm>
#include <map>

namespace quorva {

namespace {

// Hands each outcome row of the market to `add`, in order, with no list of its own.
template <class Add>
void forEachOutcomeRow(const MarketEventDomainModel& market, std::int64_t eventId, Add&& add) {
    const std::optional<std::int64_t> typeId = market.pariTypeId;
    const auto& outcomes = market.outcomes;
    const auto threeColumns = [&](std::vector<std::optional<OutcomeUIModel>> entries) {
        add(ThreeColumnsOneLineUIModel{eventId, market.marketId, market.index, typeId, std::move(entries)});
    };
    switch (market.eventTemplate) {
    case EventTemplate::columnXLines:
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            // The index here is the outcome's position in the market, while the other templates
            // pass the market's own index.
            add(OneColumnXLinesUIModel{eventId, market.marketId, static_cast<std::int64_t>(i), typeId,
                                       OutcomeUIModel::from(outcomes[i])});
        }
        break;
    // All the outcomes share one row, which is added whatever their number, even none.
    case EventTemplate::twoColumns1Line: {
        std::vector<OutcomeUIModel> entries;
        entries.reserve(outcomes.size());
        for (const auto& outcome : outcomes) entries.push_back(OutcomeUIModel::from(outcome));
        add(TwoColumnsOneLineUIModel{eventId, market.marketId, market.index, typeId, std::move(entries)});
        break;
    }
    case EventTemplate::threeColumns1Line:
    case EventTemplate::threeColumsThreeLines:
        // Full lines of three; a short market gives none, leftovers are dropped.
        for (std::size_t r = 0; r + 3 <= outcomes.size(); r += 3) {
            // Seven outcomes give two rows, from 0 to 2 and from 3 to 5, and the seventh is left
            // out.
            threeColumns({OutcomeUIModel::from(outcomes[r]), OutcomeUIModel::from(outcomes[r + 1]),
                          OutcomeUIModel::from(outcomes[r + 2])});
        }
        break;
    case EventTemplate::exactScore: {
        std::map<OutcomeWinner, std::vector<OutcomeUIModel>> byWinner;
        for (const auto& outcome : outcomes) byWinner[outcome.winner].push_back(OutcomeUIModel::from(outcome));
        // Indexing the map creates an empty list for a winner with no outcomes. These references
        // outlast the later lookup of the other outcomes, since inserting into a std::map does not
        // move its elements.
        const auto& left = byWinner[OutcomeWinner::leftWinner];
        const auto& draws = byWinner[OutcomeWinner::draw];
        const auto& right = byWinner[OutcomeWinner::rightWinner];
        const auto entry = [](const std::vector<OutcomeUIModel>& list, std::size_t k) {
            return k < list.size() ? std::optional(list[k]) : std::nullopt;
        };
        // The longest list sets the number of rows and shorter ones leave gaps: with 3 left, 1
        // draw and 2 right, the second row is left, none, right and the third is left, none, none.
        for (std::size_t k = 0; k < std::max({left.size(), draws.size(), right.size()}); ++k) {
            threeColumns({entry(left, k), entry(draws, k), entry(right, k)});
        }
        for (const auto& other : byWinner[OutcomeWinner::other]) {
            add(OneColumnXLinesUIModel{eventId, market.marketId, market.index, typeId, other});
        }
        break;
    }
    }
}

}  // namespace

std::vector<OfferListRow> OddsBettingOfferUIMapping::outcomeRows(const MarketEventDomainModel& market,
                                                                 std::int64_t eventId) {
    std::vector<OfferListRow> rows;
    forEachOutcomeRow(market, eventId, [&rows](OfferListRow row) { rows.push_back(std::move(row)); });
    return rows;
}

OddsBettingOfferUIMapping::MarketRows OddsBettingOfferUIMapping::mapMarkets(
    const std::vector<MarketEventDomainModel>& markets, bool isMarketTypeGroup,
    const std::optional<PromoPageUIModel>& promotion, std::int64_t eventId) {
    MarketRows result;
    int outcomeRowsSeen = 0;
    // The count runs over all the markets, not each one. If the first has 2 outcome rows and the
    // second 3, both titles and three outcome rows are visible and the last two rows are hidden. A
    // title placed once three have been seen is hidden too.
    const auto place = [&](OfferListRow row) {
        // Asked before the row is moved away below.
        const bool isOutcome = row.isOutcomeRow();
        (outcomeRowsSeen < visibleOutcomeRowCount ? result.visible : result.hidden).push_back(std::move(row));
        if (isOutcome) ++outcomeRowsSeen;
    };
    for (const auto& market : markets) {
        auto title = market.handicap.empty() ? market.lib : market.lib + " " + market.handicap;
        place(MarketDescriptionUIModel{market.marketId, std::move(title), market.index, market.pariTypeId});
        forEachOutcomeRow(market, eventId, place);
    }
    if (!result.hidden.empty()) {
        // Hidden rows exist only if there was a market, so a type group takes its id from the
        // first one.
        const auto id = isMarketTypeGroup ? (markets.empty() ? 0 : markets.front().pariTypeId) : eventId;
        result.footer.emplace_back(ShowMoreOrLessUIModel{id, ShowMoreState::collapsed});
    }
    if (!isMarketTypeGroup) result.footer.emplace_back(SeparatorUIModel{eventId});
    if (promotion) {
        // A copy, so that resetting the offset leaves the caller's promotion as it was.
        auto banner = *promotion;
        banner.initialShimmerOffset = 0;
        result.footer.emplace_back(std::move(banner));
    }
    return result;
}

std::optional<EventDetailsUIModel> OddsBettingOfferUIMapping::eventDetails(const EventDomainModel& event,
                                                                           bool isMarketLabelSeparated) {
    if (event.markets.empty()) return std::nullopt;
    const auto& first = event.markets.front();
    // The values are matched by position, so their order must follow the model's fields.
    return EventDetailsUIModel{event.eventId,
                               {event.eventId, event.competition.sport.sportId, event.match, first.handicap,
                                event.competition.sport.sport, event.competition.comp, event.competition.compFlag,
                                event.finTs, event.index, first.lib, event.marketCount, event.isFavorite,
                                isMarketLabelSeparated}};
}

std::optional<OfferEventSection> OddsBettingOfferUIMapping::eventSection(const EventDomainModel& event,
                                                                         const std::optional<PromoPageUIModel>& promotion,
                                                                         bool isMarketLabelSeparated) {
    auto details = eventDetails(event, isMarketLabelSeparated);
    if (!details) return std::nullopt;
    auto [visible, hidden, footer] = mapMarkets(event.markets, false, promotion, event.eventId);
    // Without title rows the header already shows the first market's label and handicap.
    const bool dropsTitle = !isMarketLabelSeparated && !visible.empty() && visible.front().as<MarketDescriptionUIModel>();
    // The details are copied here and moved into the header row below; the other way round, the
    // section would copy a moved-from value.
    OfferEventSection section{*details, {}, std::move(hidden), std::move(footer)};
    auto& before = section.elementsBeforeExpandZone;
    before.reserve(1 + visible.size());
    before.emplace_back(std::move(*details));
    // Skips at most the first title; the titles of later markets stay in the list.
    before.insert(before.end(), std::make_move_iterator(visible.begin() + (dropsTitle ? 1 : 0)),
                  std::make_move_iterator(visible.end()));
    return section;
}

std::vector<EventsSectionUIModel> OddsBettingOfferUIMapping::eventsSections(
    const std::vector<EventDomainModel>& events, const std::optional<PromoPageUIModel>& promotion,
    bool isMarketLabelSeparated, const OfferListDays& days) {
    // Events come mostly in time order: keep the last day's range to skip the calendar.
    std::map<platform::Date, std::vector<const EventDomainModel*>> byDay;
    std::optional<std::pair<platform::Date, platform::Date>> lastRange;
    for (const auto& event : events) {
        // The range includes its start but not its end, so an event exactly at the next day's
        // start opens a new range.
        if (!lastRange || event.finTs < lastRange->first || event.finTs >= lastRange->second) {
            const auto day = days.day(event.finTs);
            // At least one second long, so the range is never empty, even if the next day does not
            // come out later than this one.
            lastRange = {day, std::max(days.nextDay(day), day + std::chrono::seconds(1))};
        }
        // Points into the caller's events, which outlive the map. Days come out in ascending
        // order, and events of one day keep their input order.
        byDay[lastRange->first].push_back(&event);
    }
    const auto promotionPosition = std::min<std::size_t>(events.size(), 2);
    std::size_t sectionsMade = 0;
    std::vector<EventsSectionUIModel> sections;
    sections.reserve(byDay.size());
    for (const auto& [day, dayEvents] : byDay) {
        EventsSectionUIModel section{{days.title(day), day}, {}};
        for (const auto* event : dayEvents) {
            // Counts the sections made so far, in day order, so an event without markets does not
            // use up a position: if the first of three has none, the third gets the promotion.
            const bool getsPromotion = sectionsMade + 1 == promotionPosition;
            auto eventSection = OddsBettingOfferUIMapping::eventSection(
                *event, getsPromotion ? promotion : std::nullopt, isMarketLabelSeparated);
            if (!eventSection) continue;
            ++sectionsMade;
            section.events.push_back(std::move(*eventSection));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace quorva
