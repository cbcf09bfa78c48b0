#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OfferListRow.h"
#include "app/Utils/Lists/DateSectionHeaderUIModel.h"
#include "app/Utils/Lists/ExpandableArraySection.h"

#include <vector>

namespace quorva {

// One event of an offer list in full: its header row and first markets (always shown), its
// further markets (shown when expanded), then its show-more row, separator and promotion.
using OfferEventSection = ExpandableArraySection<EventDetailsUIModel, OfferListRow>;

// One calendar day of a date-sectioned offer list, in full.
struct EventsSectionUIModel {
    DateSectionHeaderUIModel header;
    std::vector<OfferEventSection> events;
};

// What a date-sectioned list shows: per day, its header and the rows in view.
using OfferDisplaySection = DiffableSection<DateSectionHeaderUIModel, OfferListRow>;

// An offer list's content as its presenter builds it off the main queue: the days in full, and
// the rows they show with every event collapsed.
struct OfferListContent {
    std::vector<EventsSectionUIModel> sections;
    std::vector<OfferDisplaySection> collapsedRows;
};

}  // namespace quorva
