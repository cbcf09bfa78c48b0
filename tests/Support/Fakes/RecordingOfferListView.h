/*
 * Records what an offer list presenter tells its view, so a test can replay the calls without a
 * real list. Each override wraps its arguments in a small struct and passes it to the
 * RecordingView base; kinds() then reduces the recorded calls to words for checks on order alone.
 */
#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OfferListViewProtocol.h"
#include "tests/Support/RecordingView.h"

#include <string>
#include <vector>

namespace quorva::test {

struct ShowOfferLoader {};
struct UpdateOfferData {
    std::vector<EventsSectionUIModel> sections;
    // The rows that came built with them, if any.
    std::vector<OfferDisplaySection> collapsedRows;
};
// The whole list after its first events.
struct CompleteOfferData {
    std::vector<EventsSectionUIModel> sections;
    std::vector<OfferDisplaySection> collapsedRows;
};
struct ShowOfferError {};

class RecordingOfferListView final
    : public OfferListViewProtocol,
      public RecordingView<ShowOfferLoader, UpdateOfferData, CompleteOfferData, ShowOfferError> {
public:
    void showLoader() override { record(ShowOfferLoader{}); }
    // Rows are recorded empty here, so the record looks the same as one from updateContent with no
    // collapsedRows.
    void updateData(const std::vector<EventsSectionUIModel>& sections) override { record(UpdateOfferData{sections, {}}); }
    void completeData(const std::vector<EventsSectionUIModel>& sections) override { record(CompleteOfferData{sections, {}}); }
    // Takes the content by value and moves its vectors into the record; the caller gets an empty
    // content back, not its old one.
    OfferListContent updateContent(OfferListContent content) override {
        record(UpdateOfferData{std::move(content.sections), std::move(content.collapsedRows)});
        return {};
    }
    OfferListContent completeContent(OfferListContent content) override {
        record(CompleteOfferData{std::move(content.sections), std::move(content.collapsedRows)});
        return {};
    }
    void showError() override { record(ShowOfferError{}); }

    // "loader", "data", "rest", "error": the sequence of calls at a glance.
    std::vector<std::string> kinds() const {
        std::vector<std::string> names;
        // One alternative matches per call, so names keep the length and order of calls(). An
        // alternative added to the base's list needs its own line here, or its calls drop out of
        // the result silently.
        for (const auto& call : calls()) {
            if (std::holds_alternative<ShowOfferLoader>(call)) names.emplace_back("loader");
            if (std::holds_alternative<UpdateOfferData>(call)) names.emplace_back("data");
            if (std::holds_alternative<CompleteOfferData>(call)) names.emplace_back("rest");
            if (std::holds_alternative<ShowOfferError>(call)) names.emplace_back("error");
        }
        return names;
    }
};

}  // namespace quorva::test
