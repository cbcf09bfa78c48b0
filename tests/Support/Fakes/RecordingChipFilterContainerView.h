/*
 * Fake chip container that records the two calls its presenter can make, showing a list of chips
 * and scrolling to one of them. Both kinds go through the same record(), as structs that compare
 * by value and print themselves for GoogleTest.
 */
#pragma once

#include "app/Utils/ChipFilter/ChipFilterContainerViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

struct ShowChipFilters {
    std::vector<ChipFilterUIModel> chipFilters;
    bool operator==(const ShowChipFilters&) const = default;
};

struct ScrollToChipFilter {
    std::string id;
    bool operator==(const ScrollToChipFilter&) const = default;
};

inline void PrintTo(const ShowChipFilters& call, std::ostream* out) {
    *out << "show[";
    // A star marks a selected chip: chips a and b with b selected print as "show[ a b* ]", and an
    // empty list as "show[ ]".
    for (const ChipFilterUIModel& chip : call.chipFilters) {
        *out << " " << chip.id << (chip.style == ChipFilterStyle::selected ? "*" : "");
    }
    *out << " ]";
}

inline void PrintTo(const ScrollToChipFilter& call, std::ostream* out) { *out << "scrollTo " << call.id; }

class RecordingChipFilterContainerView final : public ChipFilterContainerViewProtocol,
                                               public RecordingView<ShowChipFilters, ScrollToChipFilter> {
public:
    void showChipFilters(const std::vector<ChipFilterUIModel>& chipFilters) override { record(ShowChipFilters{chipFilters}); }
    void scrollToChipFilter(const std::string& id) override { record(ScrollToChipFilter{id}); }
};

}  // namespace quorva::test
