/*
 * Fake favourites screen that records each presenter call as a value a test can compare. Two calls
 * are cut down on the way: the event sections become a flat list of ids, and an alert keeps only
 * its title. The alert's two callbacks are set aside in public members, so a test can play the
 * user's tap by calling one after the alert was shown.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewProtocol.h"
#include "tests/Support/RecordingView.h"

namespace quorva::test {

struct ShowFavoritesLoader {
    bool operator==(const ShowFavoritesLoader&) const = default;
};
struct ShowFavoritesEmptyView {
    bool operator==(const ShowFavoritesEmptyView&) const = default;
};
struct HideFavoritesEmptyView {
    bool operator==(const HideFavoritesEmptyView&) const = default;
};
// The flag is part of the equality, so showing and hiding the chips are told apart although they
// share one type.
struct SetFavoritesChipsVisible {
    bool visible = false;
    bool operator==(const SetFavoritesChipsVisible&) const = default;
};
struct ShowFavoritesMarketTypeFilter {
    bool operator==(const ShowFavoritesMarketTypeFilter&) const = default;
};
struct UpdateFavoritesFilters {
    std::vector<BaseMarketTypeFilterUIModel> filters;
    std::vector<ChipFilterUIModel> chips;
    std::optional<std::int64_t> selectedMarketTypeId;
    bool operator==(const UpdateFavoritesFilters&) const = default;
};
// The event ids of the rows, in order.
struct UpdateFavoritesData {
    std::vector<std::int64_t> eventIds;
    bool operator==(const UpdateFavoritesData&) const = default;
};
struct ShowFavoritesAlert {
    std::string title;
    bool operator==(const ShowFavoritesAlert&) const = default;
};

class RecordingFavoriteEventsView final
    : public FavoriteEventsViewProtocol,
      public RecordingView<ShowFavoritesLoader, ShowFavoritesEmptyView, HideFavoritesEmptyView, SetFavoritesChipsVisible,
                           ShowFavoritesMarketTypeFilter, UpdateFavoritesFilters, UpdateFavoritesData, ShowFavoritesAlert> {
public:
    void showLoader() override { record(ShowFavoritesLoader{}); }
    void showEmptyView() override { record(ShowFavoritesEmptyView{}); }
    void hideEmptyView() override { record(HideFavoritesEmptyView{}); }
    void setChipFilterVisible(bool visible) override { record(SetFavoritesChipsVisible{visible}); }
    void showMarketTypeFilter() override { record(ShowFavoritesMarketTypeFilter{}); }
    void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters, const std::vector<ChipFilterUIModel>& chips,
                       std::optional<std::int64_t> selectedMarketTypeId) override {
        record(UpdateFavoritesFilters{filters, chips, selectedMarketTypeId});
    }
    void updateData(const std::vector<EventsSectionUIModel>& sections) override {
        UpdateFavoritesData data;
        // Days are flattened in order: {1, 2} and {3} give 1, 2, 3. The split is lost, so {1} and
        // {2, 3} record the same, and a day without events leaves no trace.
        for (const auto& day : sections) {
            for (const auto& event : day.events) data.eventIds.push_back(event.model.eventId);
        }
        record(data);
    }
    void showErrorAlert(const std::string& title, const std::string&, const std::string&, std::function<void()> primary,
                        const std::string&, std::function<void()> secondary) override {
        // The message and the button texts are dropped, so two alerts with the same title compare
        // equal.
        record(ShowFavoritesAlert{title});
        validate = std::move(primary);
        cancel = std::move(secondary);
    }

    // Both hold the callbacks of the latest alert, and a new alert replaces them. They are empty
    // until the first one; calling an empty std::function throws std::bad_function_call, so check
    // that an alert was recorded first.
    std::function<void()> validate;
    std::function<void()> cancel;
};

}  // namespace quorva::test
