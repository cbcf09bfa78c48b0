// The bet-slip area's presenter over the real new-bet flag in the player's defaults: the badge
// follows the flag each time the container asks, and the close button reaches the coordinator.
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Deruv/DematFeature/Domain/DematUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/Fakes/RecordingDematCoordinator.h"
#include "tests/Support/Fakes/RecordingDematView.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Calls = std::vector<RecordingDematView::Record>;

class DematPresenterTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    // The writers of the flag: a kept code sets it, opening my bets clears it.
    std::shared_ptr<NewBetIndicatorRepository> flag =
        std::make_shared<NewBetIndicatorRepository>(std::make_shared<NewBetIndicatorDataSource>(defaults));
    DematPresenter presenter{std::make_shared<DematUseCase>(flag)};
    RecordingDematView view;
};

TEST_F(DematPresenterTest, Badge_FollowsTheStoredFlagEachTimeTheContainerAsks) {
    presenter.refreshNewBetIndicator();
    EXPECT_TRUE(view.calls().empty()) << "no view, nothing told";

    presenter.attachView(&view);
    presenter.refreshNewBetIndicator();  // a fresh install: the key is absent
    flag->setNewBetIndicator(true);      // a shown code kept among the player's bets
    presenter.refreshNewBetIndicator();
    presenter.refreshNewBetIndicator();  // a page change: asked again, still shown
    flag->setNewBetIndicator(false);     // my bets opened
    presenter.refreshNewBetIndicator();
    EXPECT_EQ(view.calls(), (Calls{ShowNewBetIndicator{false}, ShowNewBetIndicator{true}, ShowNewBetIndicator{true},
                                   ShowNewBetIndicator{false}}));
    EXPECT_EQ(defaults->boolForKey("isNewBetIndicatorIndicatorEnabled"), false);

    presenter.detachView();
    flag->setNewBetIndicator(true);
    presenter.refreshNewBetIndicator();
    EXPECT_EQ(view.calls().size(), 4u) << "a container gone from the screen is not told";
}

TEST_F(DematPresenterTest, Close_AsksTheCoordinatorWhileItIsThere) {
    auto coordinator = std::make_shared<RecordingDematCoordinator>();
    presenter.close();
    presenter.setCoordinator(coordinator);
    presenter.close();
    EXPECT_EQ(coordinator->closes, 1);
    coordinator.reset();
    presenter.close();  // the area already closed: nothing to reach
}

}  // namespace
}  // namespace quorva::test
