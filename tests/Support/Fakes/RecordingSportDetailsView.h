/*
 * Records the calls made on the sport details view as comparable structs, one struct type per view
 * method. The overrides copy their arguments into a struct and pass it to the RecordingView base,
 * so a test states the expected values and compares them field by field.
 */
#pragma once

#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewProtocol.h"
#include "tests/Support/RecordingView.h"

namespace quorva::test {

struct UpdateSportDetailsFilters {
    std::vector<BaseMarketTypeFilterUIModel> filters;
    std::vector<ChipFilterUIModel> chips;
    // An empty optional equals only another empty one, so "no selection" and a selected id of 0
    // are different records.
    std::optional<std::int64_t> selectedMarketTypeId;
    bool operator==(const UpdateSportDetailsFilters&) const = default;
};
// Has no fields, so two of these are equal whenever compared; what a test learns is that the call
// came, and where in the sequence.
struct ShowSportDetailsMarketTypeFilter {
    bool operator==(const ShowSportDetailsMarketTypeFilter&) const = default;
};
struct DisplaySportDetailsArjel {
    // A default-built value equals the record of a call with ArjelState::first.
    ArjelState state = ArjelState::first;
    bool operator==(const DisplaySportDetailsArjel&) const = default;
};
struct SetSportDetailsFavoriteCount {
    std::int64_t count = 0;
    bool operator==(const SetSportDetailsFavoriteCount&) const = default;
};

class RecordingSportDetailsView final
    : public SportDetailsViewProtocol,
      public RecordingView<UpdateSportDetailsFilters, ShowSportDetailsMarketTypeFilter, DisplaySportDetailsArjel,
                           SetSportDetailsFavoriteCount> {
public:
    void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters, const std::vector<ChipFilterUIModel>& chips,
                       std::optional<std::int64_t> selectedMarketTypeId) override {
        record(UpdateSportDetailsFilters{filters, chips, selectedMarketTypeId});
    }
    void showMarketTypeFilter() override { record(ShowSportDetailsMarketTypeFilter{}); }
    void displayArjelMessage(ArjelState state) override { record(DisplaySportDetailsArjel{state}); }
    void setFavoriteEventsCount(std::int64_t count) override { record(SetSportDetailsFavoriteCount{count}); }
};

}  // namespace quorva::test
