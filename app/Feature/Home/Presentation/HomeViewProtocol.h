#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"
#include "app/Utils/Lists/DiffableSection.h"

#include <cstdint>
#include <vector>

namespace quorva {

struct AdvertUIModel;

// One event of the home list as the table shows it.
using HomeListSection = DiffableSection<EventDetailsUIModel, OfferListRow>;

// The shown form of the full list for the expanded events: every event's first rows, its
// further rows when expanded, then its show-more row set to match.
std::vector<HomeListSection> homeVisibleSections(const std::vector<OfferEventSection>& fullData,
                                                 const std::vector<std::int64_t>& expandedEventIds);

// What the home presenter reads of and tells the home screen. The screen keeps the lists;
// the presenter replaces them and asks for a reload.
class HomeViewProtocol {
public:
    virtual ~HomeViewProtocol() = default;

    // The sections shown now.
    virtual const std::vector<HomeListSection>& data() const = 0;
    // Every event with all its rows.
    virtual const std::vector<OfferEventSection>& fullData() const = 0;
    virtual void setFullData(std::vector<OfferEventSection> fullData) = 0;
    virtual std::vector<std::int64_t> expandedEventIds() const = 0;
    // Moves the table from `oldData` to `newData`: the whole table when it showed nothing,
    // else the differences, faded when animated.
    virtual void reloadTableView(const std::vector<HomeListSection>& oldData, std::vector<HomeListSection> newData,
                                 bool animated) = 0;
    virtual void updateArjelFooter(ArjelState state) = 0;
    // The advert pages; none gives the short header.
    virtual void showAdverts(const std::vector<AdvertUIModel>& adverts) = 0;
    // The badge of the favourites shortcut; none below 1.
    virtual void setFavoriteEventsCount(std::int64_t count) = 0;
};

}  // namespace quorva
