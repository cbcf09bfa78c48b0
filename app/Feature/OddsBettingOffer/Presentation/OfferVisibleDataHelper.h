#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorva {

// The rows an offer list shows from its full content and its expanded events, and the outcome
// selection written into the full content right after a tap. Stateless.
class OfferVisibleDataHelper {
public:
    // Header, first markets, then the further markets when the event is expanded, then the
    // footer, whose show-more row reads expanded or collapsed accordingly.
    static void appendVisibleRows(const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds,
                                  std::vector<OfferListRow>& rows);
    // The same as one diffable section per event (the home list).
    static DiffableSection<EventDetailsUIModel, OfferListRow> listSection(
        const OfferEventSection& section, const std::vector<std::int64_t>& expandedEventIds);
    // Per day, its header and the shown rows of its events; a day with no row still has a section.
    static std::vector<OfferDisplaySection> displaySections(const std::vector<EventsSectionUIModel>& fullData,
                                                            const std::vector<std::int64_t>& expandedEventIds);

    // The first event with that id gets the outcome marked: in its first rows, else its hidden ones.
    static std::vector<OfferEventSection> updateOutcomeSelection(std::vector<OfferEventSection> sections,
                                                                 std::int64_t eventId, std::int64_t marketId,
                                                                 std::int64_t pos, bool isSelected);
    static std::vector<EventsSectionUIModel> updateOutcomeSelection(std::vector<EventsSectionUIModel> days,
                                                                    std::int64_t eventId, std::int64_t marketId,
                                                                    std::int64_t pos, bool isSelected);
    // Marks the outcome in the shown rows `sections`, made by displaySections from `fullData` and
    // `expandedEventIds`, as the full content's overload marks it: in place of building them again
    // (a tap on a sport's whole list). False, and the rows untouched, when their shape shows they
    // were not made from that content.
    static bool updateOutcomeSelection(
        std::vector<OfferDisplaySection>& sections, const std::vector<EventsSectionUIModel>& fullData,
        const std::vector<std::int64_t>& expandedEventIds, std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
        bool isSelected);
    // (day index, event index) of the first event section with that id.
    static std::optional<std::pair<std::size_t, std::size_t>> position(std::int64_t eventId,
                                                                       const std::vector<EventsSectionUIModel>& days);
    // Marks the outcome on the first row holding it; found tells whether one did.
    static std::pair<bool, std::vector<OfferListRow>> updateOutcomeSelection(std::vector<OfferListRow> rows,
                                                                             std::int64_t marketId, std::int64_t pos,
                                                                             bool isSelected);

    // The shown sections with that event's header row carrying the new favourite state.
    static std::vector<OfferDisplaySection> updateFavoriteState(std::int64_t eventId, bool isFavorite,
                                                                std::vector<OfferDisplaySection> sections);
    // The same written into the full content, so that the star survives an expand or collapse.
    static std::vector<EventsSectionUIModel> updateFavoriteState(std::int64_t eventId, bool isFavorite,
                                                                 std::vector<EventsSectionUIModel> days);

private:
    static bool markOutcome(OfferEventSection& section, std::int64_t marketId, std::int64_t pos, bool isSelected);
};

}  // namespace quorva
