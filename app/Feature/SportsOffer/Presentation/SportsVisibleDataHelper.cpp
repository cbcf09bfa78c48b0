/*
 * Turns the full sections of the sports list into the rows on show, and switches a competition's
 * favourite flag inside those full sections. The showing depends on two independent sets of sport
 * ids: one opens a section, the other lifts the row cut of an open one. Nothing is kept between
 * calls, so the caller holds the full sections and both sets and asks again after a change to one
 * of them.
 */
#include "app/Feature/SportsOffer/Presentation/SportsVisibleDataHelper.h"

#include <algorithm>

namespace quorva {

namespace {

constexpr std::size_t kCutRowCount = 5;

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

SportsShownSection SportsVisibleDataHelper::visibleSection(const SportsFullSection& section,
                                                           const std::vector<std::int64_t>& expandedSportSectionsIds,
                                                           const std::vector<std::int64_t>& showMoreCompetitionsIds) {
    // The header can be written although the section is const, so the expand state set below
    // reaches the header the section refers to, not just the returned rows.
    auto* header = section.model.header();
    // A section without a header is looked up as sport 0.
    const auto sportId = header ? header->sportId : 0;
    const bool expanded = contains(expandedSportSectionsIds, sportId);
    const bool showAll = contains(showMoreCompetitionsIds, sportId);
    if (header) header->expandState = expanded ? ExpandState::expanded : ExpandState::collapsed;

    auto rows = section.elements(expanded);
    const bool endsWithShowMore = !rows.empty() && rows.back().as<ShowMoreOrLessUIModel>();
    // Set before the cut, so that the copy of this row taken below already carries its state.
    if (endsWithShowMore) {
        std::get<ShowMoreOrLessUIModel>(rows.back().model).showMoreState =
            showAll ? ShowMoreState::expanded : ShowMoreState::collapsed;
    }
    // With eight rows ending in show-more, rows one to five and the eighth remain, six in all.
    // With five rows or fewer nothing is cut. The last row is copied first because resize drops
    // it.
    if (expanded && !showAll && rows.size() > kCutRowCount) {
        const auto last = rows.back();
        rows.resize(kCutRowCount);
        if (endsWithShowMore) rows.push_back(last);
    }
    return {section.model, std::move(rows)};
}

std::vector<SportsShownSection> SportsVisibleDataHelper::visibleSections(
    const std::vector<SportsFullSection>& sections, const std::vector<std::int64_t>& expandedSportSectionsIds,
    const std::vector<std::int64_t>& showMoreCompetitionsIds) {
    std::vector<SportsShownSection> shown;
    shown.reserve(sections.size());
    for (const auto& section : sections) {
        shown.push_back(visibleSection(section, expandedSportSectionsIds, showMoreCompetitionsIds));
    }
    return shown;
}

// Takes the sections by value and returns them, so a caller can move its own in and assign the
// result back.
std::vector<SportsFullSection> SportsVisibleDataHelper::updatingFavorite(std::vector<SportsFullSection> sections,
                                                                         std::int64_t sportId,
                                                                         const CompetitionId& compIds,
                                                                         bool isFavorite) {
    for (auto& section : sections) {
        const auto* header = section.model.header();
        if (header && header->sportId == sportId) {
            section.elementsInsideExpandZone =
                updatingFavorite(std::move(section.elementsInsideExpandZone), compIds, isFavorite);
        }
        // Done for each section, whichever sport was switched: the zone before the competitions
        // becomes the one row of the section's current model.
        section.elementsBeforeExpandZone = {section.model};
    }
    return sections;
}

std::vector<SportsListRow> SportsVisibleDataHelper::updatingFavorite(std::vector<SportsListRow> rows,
                                                                     const CompetitionId& compIds, bool isFavorite) {
    for (auto& row : rows) {
        auto* competitions = std::get_if<CompetitionsUIModel>(&row.model);
        if (!competitions) continue;
        // Ids are compared whole: switching a group changes the entry of that group, not the
        // entries of the competitions in it. A row holds up to two competitions, and either side
        // may be empty.
        if (competitions->competitionLeft && competitions->competitionLeft->id == compIds) {
            competitions->competitionLeft->isFavorite = isFavorite;
        } else if (competitions->competitionRight && competitions->competitionRight->id == compIds) {
            competitions->competitionRight->isFavorite = isFavorite;
        }
    }
    return rows;
}

}  // namespace quorva
