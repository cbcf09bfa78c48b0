#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OfferListViewProtocol.h"
#include "tests/Support/RecordingView.h"

#include <string>
#include <vector>

namespace quorva::test {

struct ShowOfferLoader {};
struct UpdateOfferData {
    std::vector<EventsSectionUIModel> sections;
};
struct ShowOfferError {};
struct ShowOfferCartCount {
    std::size_t count = 0;
};

class RecordingOfferListView final
    : public OfferListViewProtocol,
      public RecordingView<ShowOfferLoader, UpdateOfferData, ShowOfferError, ShowOfferCartCount> {
public:
    void showLoader() override { record(ShowOfferLoader{}); }
    void updateData(const std::vector<EventsSectionUIModel>& sections) override { record(UpdateOfferData{sections}); }
    void showError() override { record(ShowOfferError{}); }
    void showCartCount(std::size_t count) override { record(ShowOfferCartCount{count}); }

    // "loader", "data", "error", "count 2": the sequence of calls at a glance.
    std::vector<std::string> kinds() const {
        std::vector<std::string> names;
        for (const auto& call : calls()) {
            if (std::holds_alternative<ShowOfferLoader>(call)) names.emplace_back("loader");
            if (std::holds_alternative<UpdateOfferData>(call)) names.emplace_back("data");
            if (std::holds_alternative<ShowOfferError>(call)) names.emplace_back("error");
            if (const auto* count = std::get_if<ShowOfferCartCount>(&call)) {
                names.push_back("count " + std::to_string(count->count));
            }
        }
        return names;
    }
};

}  // namespace quorva::test
