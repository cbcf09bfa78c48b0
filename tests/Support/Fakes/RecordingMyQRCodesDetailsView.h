/*
 * Fake details screen that records the pages displayed, a single page updated and the
 * responsible-gambling text. Most of the code is for reading failures: one printer writes a page
 * as a line, and the printers for a whole display and for one update both build on it.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

// Declared first because the printers below call it. Of the state only the alternative's index is
// printed, so two pages can differ in the state's content, compare unequal and still print alike.
// Missing boost values appear as "-".
inline void PrintTo(const MyQRCodesDetailUIModel& page, std::ostream* out) {
    *out << page.betSlipId << " '" << page.title << "' " << page.firstLabelTitle << " " << page.firstLabelValue << " "
         << page.secondLabelTitle << " " << page.secondLabelValue << " state " << page.state.value.index() << " boost "
         << page.isCombiBoostVisible << " " << page.combiBoostPercent.value_or("-") << " "
         << page.combiBoostAdditionalWinnings.value_or("-");
}

struct DisplayPages {
    std::vector<MyQRCodesDetailUIModel> pages;
    bool operator==(const DisplayPages&) const = default;
};
struct UpdatePage {
    MyQRCodesDetailUIModel page;
    bool operator==(const UpdatePage&) const = default;
};
struct ShowResponsibleGambling {
    std::string text;
    bool operator==(const ShowResponsibleGambling&) const = default;
};

// Pages are bracketed one after the other, so two pages give "display [...] [...]" and an empty
// list gives just "display".
inline void PrintTo(const DisplayPages& call, std::ostream* out) {
    *out << "display";
    for (const auto& page : call.pages) {
        *out << " [";
        PrintTo(page, out);
        *out << "]";
    }
}
inline void PrintTo(const UpdatePage& call, std::ostream* out) {
    *out << "update ";
    PrintTo(call.page, out);
}
inline void PrintTo(const ShowResponsibleGambling& call, std::ostream* out) { *out << "gambling '" << call.text << "'"; }

class RecordingMyQRCodesDetailsView final : public MyQRCodesDetailsViewProtocol,
                                            public RecordingView<DisplayPages, UpdatePage, ShowResponsibleGambling> {
public:
    void display(const std::vector<MyQRCodesDetailUIModel>& pages) override { record(DisplayPages{pages}); }
    // Recorded as a call of its own; the pages of an earlier display record are not changed by it.
    void update(const MyQRCodesDetailUIModel& page) override { record(UpdatePage{page}); }
    void showResponsibleGambling(const std::string& text) override { record(ShowResponsibleGambling{text}); }
};

}  // namespace quorva::test
