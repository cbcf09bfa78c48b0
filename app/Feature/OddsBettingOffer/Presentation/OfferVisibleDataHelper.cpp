/*
 * Turns an offer's full content, where an event keeps its rows in three zones, into the flat rows
 * a list shows, and writes outcome taps and star switches into either form. The flat rows all come
 * from appendVisibleRows, and visibleRowCount must predict its output exactly, since the in-place
 * selection update finds an event's rows by that count. Nothing is kept between calls: the
 * expanded ids are passed in, and the in-place update needs the same ids the rows were built with.
 * A change written only to the shown rows is lost at the next rebuild from the full content.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"

#include <algorithm>

namespace quorva {

namespace {

// A linear search, run twice per event in displaySections, so its cost grows with events times
// expanded ids.
bool isExpanded(const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds) {
    return std::find(expandedEventIds.begin(), expandedEventIds.end(), section.model.eventId) != expandedEventIds.end();
}

// How many rows appendVisibleRows gives the event: before the footer, and in all.
std::size_t rowsBeforeFooter(const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds) {
    return section.elementsBeforeExpandZone.size() +
           (isExpanded(section, expandedEventIds) ? section.elementsInsideExpandZone.size() : 0);
}

// With 3 rows before, 3 inside and 1 after the expand zone, an event counts 3 + 1 = 4 rows
// collapsed and 3 + 3 + 1 = 7 expanded. A change to what appendVisibleRows emits has to be made
// here too.
std::size_t visibleRowCount(const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds) {
    return rowsBeforeFooter(section, expandedEventIds) + section.elementsAfterExpandZone.size();
}

// The id is compared because a day's rows mix several events; a row of another kind gives null and
// is left alone.
void setFavorite(OfferListRow& row, std::int64_t eventId, bool isFavorite) {
    if (auto* details = row.as<EventDetailsUIModel>(); details && details->eventId == eventId) {
        details->eventDetails.isFavorite = isFavorite;
    }
}

}  // namespace

void OfferVisibleDataHelper::appendVisibleRows(const OfferEventSection& section,
                                               const std::vector<std::int64_t>& expandedEventIds,
                                               std::vector<OfferListRow>& rows) {
    const bool expanded = isExpanded(section, expandedEventIds);
    rows.insert(rows.end(), section.elementsBeforeExpandZone.begin(), section.elementsBeforeExpandZone.end());
    if (expanded) {
        rows.insert(rows.end(), section.elementsInsideExpandZone.begin(), section.elementsInsideExpandZone.end());
    }
    bool showMoreSet = false;
    for (const auto& row : section.elementsAfterExpandZone) {
        rows.push_back(row);
        // The state is set on the copy just pushed, not on the section's own row, so the same
        // content can be shown expanded or collapsed later.
        auto* showMore = rows.back().as<ShowMoreOrLessUIModel>();
        // Only the first show-more row takes the state; a further one would keep its own.
        if (showMore && !showMoreSet) {
            showMore->showMoreState = expanded ? ShowMoreState::expanded : ShowMoreState::collapsed;
            showMoreSet = true;
        }
    }
}

DiffableSection<EventDetailsUIModel, OfferListRow> OfferVisibleDataHelper::listSection(
    const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds) {
    DiffableSection<EventDetailsUIModel, OfferListRow> listed{section.model, {}};
    appendVisibleRows(section, expandedEventIds, listed.elements);
    return listed;
}

std::vector<OfferDisplaySection> OfferVisibleDataHelper::displaySections(
    const std::vector<EventsSectionUIModel>& fullData, const std::vector<std::int64_t>& expandedEventIds) {
    std::vector<OfferDisplaySection> sections;
    sections.reserve(fullData.size());
    for (const auto& day : fullData) {
        OfferDisplaySection section{day.header, {}};
        std::size_t rows = 0;
        // Counted first so that the day's rows are allocated once rather than moved again and
        // again as the vector grows.
        for (const auto& event : day.events) rows += visibleRowCount(event, expandedEventIds);
        section.elements.reserve(rows);
        for (const auto& event : day.events) appendVisibleRows(event, expandedEventIds, section.elements);
        sections.push_back(std::move(section));
    }
    return sections;
}

std::pair<bool, std::vector<OfferListRow>> OfferVisibleDataHelper::updateOutcomeSelection(
    std::vector<OfferListRow> rows, std::int64_t marketId, std::int64_t pos, bool isSelected) {
    for (auto& row : rows) {
        if (row.containsOutcome(marketId, pos)) {
            row.updateOutcome(marketId, pos, isSelected);
            return {true, std::move(rows)};
        }
    }
    return {false, std::move(rows)};
}

bool OfferVisibleDataHelper::markOutcome(OfferEventSection& section, std::int64_t marketId, std::int64_t pos,
                                         bool isSelected) {
    // The footer holds no outcome rows.
    for (auto* zone : {&section.elementsBeforeExpandZone, &section.elementsInsideExpandZone}) {
        // The zone is moved out for the search, so its rows must be put back before the early
        // return, whether or not the outcome was found; otherwise the event would lose them.
        auto [found, rows] = updateOutcomeSelection(std::move(*zone), marketId, pos, isSelected);
        *zone = std::move(rows);
        if (found) return true;
    }
    return false;
}

std::vector<OfferEventSection> OfferVisibleDataHelper::updateOutcomeSelection(std::vector<OfferEventSection> sections,
                                                                              std::int64_t eventId,
                                                                              std::int64_t marketId, std::int64_t pos,
                                                                              bool isSelected) {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [eventId](const OfferEventSection& s) { return s.model.eventId == eventId; });
    if (found != sections.end()) markOutcome(*found, marketId, pos, isSelected);
    return sections;
}

std::vector<EventsSectionUIModel> OfferVisibleDataHelper::updateOutcomeSelection(std::vector<EventsSectionUIModel> days,
                                                                                 std::int64_t eventId,
                                                                                 std::int64_t marketId,
                                                                                 std::int64_t pos, bool isSelected) {
    if (const auto at = position(eventId, days)) {
        markOutcome(days[at->first].events[at->second], marketId, pos, isSelected);
    }
    return days;
}

bool OfferVisibleDataHelper::updateOutcomeSelection(
    std::vector<OfferDisplaySection>& sections, const std::vector<EventsSectionUIModel>& fullData,
    const std::vector<std::int64_t>& expandedEventIds, std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
    bool isSelected) {
    // Days are matched by index, so a different number of them rules out the lookup below.
    if (sections.size() != fullData.size()) return false;
    const auto at = position(eventId, fullData);
    // An event absent from the content has no rows to mark: the shown rows stand as they are,
    // hence true.
    if (!at) return true;
    const auto& events = fullData[at->first].events;
    auto& rows = sections[at->first].elements;
    std::size_t first = 0;
    std::size_t total = 0;
    // Runs past the tapped event, since the total is needed for the check below. With events of 4,
    // 7 and 4 rows and a tap in the second, first is 4 and total 15; if 6 of its 7 rows precede
    // the footer, rows 4 to 9 are searched.
    for (std::size_t e = 0; e < events.size(); ++e) {
        if (e == at->second) first = total;
        total += visibleRowCount(events[e], expandedEventIds);
    }
    // Comes before any write, so false leaves the rows untouched, and it keeps the search range
    // below within the vector.
    if (total != rows.size()) return false;
    // The event's shown rows in the order markOutcome looks through them: first rows, then the
    // further ones when expanded; the footer holds no outcome.
    const std::size_t end = first + rowsBeforeFooter(events[at->second], expandedEventIds);
    for (std::size_t row = first; row < end; ++row) {
        if (rows[row].containsOutcome(marketId, pos)) {
            rows[row].updateOutcome(marketId, pos, isSelected);
            break;
        }
    }
    return true;
}

std::optional<std::pair<std::size_t, std::size_t>> OfferVisibleDataHelper::position(
    std::int64_t eventId, const std::vector<EventsSectionUIModel>& days) {
    for (std::size_t d = 0; d < days.size(); ++d) {
        for (std::size_t e = 0; e < days[d].events.size(); ++e) {
            if (days[d].events[e].model.eventId == eventId) return std::pair{d, e};
        }
    }
    return std::nullopt;
}

std::vector<OfferDisplaySection> OfferVisibleDataHelper::updateFavoriteState(std::int64_t eventId, bool isFavorite,
                                                                             std::vector<OfferDisplaySection> sections) {
    for (auto& section : sections) {
        for (auto& row : section.elements) setFavorite(row, eventId, isFavorite);
    }
    return sections;
}

std::vector<EventsSectionUIModel> OfferVisibleDataHelper::updateFavoriteState(std::int64_t eventId, bool isFavorite,
                                                                              std::vector<EventsSectionUIModel> days) {
    for (auto& day : days) {
        for (auto& event : day.events) {
            // Goes on after a match: an event listed twice gets its star in both places, whereas
            // an outcome is marked only in the first.
            if (event.model.eventId != eventId) continue;
            // The star is held twice, in the section's model, which listSection hands out, and in
            // the header row, which appendVisibleRows copies; both must agree.
            event.model.eventDetails.isFavorite = isFavorite;
            for (auto& row : event.elementsBeforeExpandZone) setFavorite(row, eventId, isFavorite);
        }
    }
    return days;
}

}  // namespace quorva
