/*
 * Drives a ChipFilterContainerViewModel with a recording view and compares the exact list of calls
 * the view received. Chips reach the view on attaching and when they change, taps go to the
 * callback, and a chip to scroll to is passed on and then forgotten. SelectingScreen closes the
 * loop as a screen would: its callback answers a tap by giving the model new chips.
 */
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"

#include "tests/Support/Fakes/RecordingChipFilterContainerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

using test::RecordingChipFilterContainerView;
using test::ScrollToChipFilter;
using test::ShowChipFilters;
using Calls = std::vector<RecordingChipFilterContainerView::Record>;

// Gives the same three chips each time, with the one whose id matches selected; an id outside the
// list selects none.
std::vector<ChipFilterUIModel> sports(const std::string& selectedId) {
    std::vector<ChipFilterUIModel> chips;
    for (const auto& [label, id] : {std::pair{"Tous", "all"}, std::pair{"Football", "100"}, std::pair{"Tennis", "600"}}) {
        chips.push_back({label, id, id == selectedId ? ChipFilterStyle::selected : ChipFilterStyle::plain});
    }
    return chips;
}

// A list screen as the features write it: a tap selects the tapped chip.
struct SelectingScreen {
    std::vector<std::string> taps;
    std::shared_ptr<ChipFilterContainerViewModel> model;

    SelectingScreen() {
        // The callback keeps this and uses model, so the object must stay where it was built, and
        // model must be assigned before the first tap.
        model = std::make_shared<ChipFilterContainerViewModel>(sports("all"), std::nullopt, [this](const ChipFilterUIModel& chip) {
            taps.push_back(chip.id);
            model->setChipFilters(sports(chip.id));
        });
    }
};

TEST(ChipFilterContainerViewModel, ShowsChipsOnAttach_ThenOnlyWhenTheyChange) {
    SelectingScreen screen;
    RecordingChipFilterContainerView view;
    screen.model->attachView(&view);
    screen.model->setChipFilters(sports("all"));  // the same chips: nothing to redraw
    // Goes through the callback, which sets the chips with "600" selected, so the view gets its
    // second list. The next tap records "600" again but produces equal chips and no third list.
    screen.model->didTouch(sports("all")[2]);
    screen.model->didTouch(sports("600")[2]);  // tapping the selected chip selects it again
    std::vector<ChipFilterUIModel> styleOnly = sports("600");
    // Same labels and ids, another style: that alone counts as a change.
    styleOnly[2].style = ChipFilterStyle::link;
    screen.model->setChipFilters(styleOnly);

    EXPECT_EQ(view.calls(), (Calls{ShowChipFilters{sports("all")}, ShowChipFilters{sports("600")}, ShowChipFilters{styleOnly}}));
    EXPECT_EQ(screen.taps, (std::vector<std::string>{"600", "600"}));
}

TEST(ChipFilterContainerViewModel, TapsReachTheScreen_WithoutChangingTheSelection) {
    ChipFilterContainerViewModel silent(sports("all"));
    RecordingChipFilterContainerView view;
    silent.attachView(&view);
    silent.didTouch(sports("all")[1]);  // no callback: nothing happens
    EXPECT_EQ(silent.chipFilters(), sports("all"));
    EXPECT_EQ(view.calls(), (Calls{ShowChipFilters{sports("all")}}));

    std::vector<ChipFilterUIModel> tapped;
    ChipFilterContainerViewModel listening(sports("all"), std::nullopt, [&](const ChipFilterUIModel& chip) { tapped.push_back(chip); });
    listening.didTouch(sports("all")[1]);
    EXPECT_EQ(tapped, (std::vector<ChipFilterUIModel>{sports("all")[1]}));
    // A tap by itself leaves "all" selected; selecting is up to the callback.
    EXPECT_EQ(listening.chipFilters(), sports("all"));
}

TEST(ChipFilterContainerViewModel, ChipToScroll_IsConsumedOnceShown_AndNamingItAgainScrollsAgain) {
    const ChipFilterUIModel tennis = sports("all")[2];
    ChipFilterContainerViewModel model(sports("all"));
    RecordingChipFilterContainerView view;
    model.attachView(&view);
    // Drops the list shown on attaching, leaving only scroll calls to compare.
    view.clearCalls();

    model.setChipFilterToScroll(tennis);
    // Cleared once the view was told. If the value stayed, naming the same chip again would look
    // like no change and would not scroll.
    EXPECT_EQ(model.chipFilterToScroll(), std::nullopt);
    model.setChipFilterToScroll(tennis);
    model.setChipFilterToScroll(std::nullopt);
    EXPECT_EQ(view.calls(), (Calls{ScrollToChipFilter{"600"}, ScrollToChipFilter{"600"}}));
}

TEST(ChipFilterContainerViewModel, WithoutABar_ChipToScrollWaits_AndDetachedBarsHearNothing) {
    const auto chips = sports("all");
    ChipFilterContainerViewModel model(chips, chips[1]);
    RecordingChipFilterContainerView view;
    model.attachView(&view);
    EXPECT_EQ(model.chipFilterToScroll(), chips[1]);  // a value given before the bar is not a change
    // Equal to the value already waiting, so it does not scroll; the next line names another chip
    // and does.
    model.setChipFilterToScroll(chips[1]);
    model.setChipFilterToScroll(chips[2]);
    EXPECT_EQ(view.calls(), (Calls{ShowChipFilters{chips}, ScrollToChipFilter{"600"}}));

    RecordingChipFilterContainerView other;
    model.detachView(&other);  // not the attached bar: stays attached
    model.setChipFilters(sports("100"));
    model.detachView(&view);
    model.setChipFilters(sports("600"));
    model.setChipFilterToScroll(chips[0]);
    EXPECT_EQ(view.callsOf<ShowChipFilters>().back(), ShowChipFilters{sports("100")});
    // The three are the first list, the scroll to "600" and the list with "100" selected; nothing
    // after the detach was added.
    EXPECT_EQ(view.calls().size(), 3u);
    EXPECT_TRUE(other.calls().empty());
}

}  // namespace
}  // namespace quorva
