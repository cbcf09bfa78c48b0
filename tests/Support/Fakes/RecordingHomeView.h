/*
 * Fake home screen that both records the presenter's calls and answers its questions. The
 * presenter reads the current lists through data(), fullData() and expandedEventIds(), and a
 * reload changes what data() returns next, so a run of updates behaves as a chain. Setting the
 * full data changes state without leaving a record.
 */
#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"
#include "app/Feature/Home/Presentation/HomeViewProtocol.h"
#include "tests/Support/RecordingView.h"

#include <vector>

namespace quorva::test {

// Has no operator==, unlike the other calls here, so a test checks its fields one by one instead
// of comparing whole reloads.
struct ReloadHomeTable {
    std::vector<HomeListSection> oldData;
    std::vector<HomeListSection> newData;
    bool animated = false;
};
struct UpdateHomeArjelFooter {
    ArjelState state = ArjelState::first;
    bool operator==(const UpdateHomeArjelFooter&) const = default;
};
struct ShowHomeAdverts {
    std::vector<std::string> advertIds;
    bool operator==(const ShowHomeAdverts&) const = default;
};
struct SetHomeFavoriteCount {
    std::int64_t count = 0;
    bool operator==(const SetHomeFavoriteCount&) const = default;
};

// Keeps the lists as the screen does (a reload shows its new sections at once) and every call.
class RecordingHomeView final
    : public HomeViewProtocol,
      public RecordingView<ReloadHomeTable, UpdateHomeArjelFooter, ShowHomeAdverts, SetHomeFavoriteCount> {
public:
    const std::vector<HomeListSection>& data() const override { return m_data; }
    const std::vector<OfferEventSection>& fullData() const override { return m_fullData; }
    void setFullData(std::vector<OfferEventSection> fullData) override { m_fullData = std::move(fullData); }
    std::vector<std::int64_t> expandedEventIds() const override { return expanded; }
    void reloadTableView(const std::vector<HomeListSection>& oldData, std::vector<HomeListSection> newData,
                         bool animated) override {
        // Record before the move: newData would be left emptied by it, and oldData may refer to
        // m_data itself, through data(), which the next line overwrites. The record needs its own
        // copy of both.
        record(ReloadHomeTable{oldData, newData, animated});
        m_data = std::move(newData);
    }
    void updateArjelFooter(ArjelState state) override { record(UpdateHomeArjelFooter{state}); }
    void showAdverts(const std::vector<AdvertUIModel>& adverts) override {
        ShowHomeAdverts shown;
        // Only the ids are kept, in display order, so a change in an advert's other fields does
        // not show in the record.
        for (const auto& advert : adverts) shown.advertIds.push_back(advert.id);
        record(shown);
    }
    void setFavoriteEventsCount(std::int64_t count) override { record(SetHomeFavoriteCount{count}); }

    // The event ids of the shown sections.
    std::vector<std::int64_t> shownEventIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& section : m_data) ids.push_back(section.model.eventId);
        return ids;
    }

    // Filled by the test; the presenter gets a copy through expandedEventIds(). Reloads do not
    // touch it, so ids of events no longer shown stay until the test removes them.
    std::vector<std::int64_t> expanded;

private:
    std::vector<HomeListSection> m_data;
    std::vector<OfferEventSection> m_fullData;
};

}  // namespace quorva::test
