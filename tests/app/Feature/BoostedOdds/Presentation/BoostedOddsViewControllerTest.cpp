// The boosted-odds screen offscreen with its presenter over fakes, by real clicks: a footer's
// button flips at once, an accepted toggle moves nothing else, a refused one turns the button
// back without rebuilding a row; a chip reaches the presenter; the empty view's button goes home.
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewController.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferFooterTableViewCell.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOutcome.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/app/Feature/BoostedOdds/Presentation/BoostedOddsOfferSamples.h"
#include "tests/Support/Fakes/FakeBoostedOddsCartUseCase.h"
#include "tests/Support/Fakes/FakeBoostedOddsUseCase.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/RecordingBoostedOddsTracking.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

constexpr std::int64_t kFoot = 100;
constexpr std::int64_t kTennis = 600;

// Runs the real screen and presenter over fakes. WithApplication is a base, not a member, so it is
// constructed before the members create their widgets.
class BoostedOddsViewControllerTest : public ::testing::Test, public testsupport::WithApplication {
protected:
    BoostedOddsViewControllerTest() {
        m_offer->sports = {{kFoot, "Football", "Foot"}, {kTennis, "Tennis", "Tennis"}};
        m_offer->offers = {boostedOddsCombination(1, kFoot, "Football"), boostedOddsCombination(2, kTennis, "Tennis")};
        // Keeps the offer in step with the cart; without it, an accepted toggle would be read back
        // as unselected and the button would turn back.
        m_cart->onToggle = [this](std::int64_t id) {
            if (!m_offer->selected.erase(id)) m_offer->selected.insert(id);
        };
        // The route for opening an address is left null since no test here taps the notice.
        m_presenter->setRoutes({[this] { ++m_wentHome; }, nullptr});
        // Tall enough for the footers to be among the visible cells, which are the only ones
        // footer() searches.
        m_screen->view()->resize(390, 1400);
        m_screen->beginAppearanceTransition(true, false);
        m_screen->view()->show();
        m_screen->endAppearanceTransition();
        // Forces the layout now, so the cells exist before a test looks for one.
        m_screen->tableView()->layoutIfNeeded();
    }

    // The tab left and shown again: it reloads.
    void reappear() {
        m_screen->beginAppearanceTransition(false, false);
        m_screen->endAppearanceTransition();
        m_screen->beginAppearanceTransition(true, false);
        m_screen->endAppearanceTransition();
    }
    // Returns null when the footer is scrolled out of view or not listed. The layout comes first
    // so that the visible cells match the latest data. The table owns the cell.
    BoostedOddsOfferFooterTableViewCell* footer(std::int64_t marketBonusId) {
        m_screen->tableView()->layoutIfNeeded();
        for (auto* cell : m_screen->tableView()->visibleCells()) {
            auto* found = dynamic_cast<BoostedOddsOfferFooterTableViewCell*>(cell);
            if (found && found->marketBonusId() == marketBonusId) return found;
        }
        return nullptr;
    }
    // Looks at the rows the screen keeps, not at its cells, so it also works for a footer out of
    // view. An id that is not listed gives false.
    bool selectedInData(std::int64_t marketBonusId) const {
        for (const auto& section : m_screen->data()) {
            for (const auto& row : section.elements) {
                if (const auto* model = row.as<BoostedOddsOfferFooterUIModel>(); model && model->marketBonusId == marketBonusId) {
                    return model->isSelected;
                }
            }
        }
        return false;
    }
    std::size_t filterHits() const {
        // rfind with position 0 can match only at the start, so this counts the hits that begin
        // with "filter".
        return static_cast<std::size_t>(std::count_if(m_tracking->hits.begin(), m_tracking->hits.end(),
                                                      [](const std::string& hit) { return hit.rfind("filter", 0) == 0; }));
    }
    // A QPointer turns null when its widget is destroyed, so a later null check reveals a rebuilt
    // row without touching a dead cell.
    std::vector<QPointer<platform::ui::TableViewCell>> cellsInView() const {
        std::vector<QPointer<platform::ui::TableViewCell>> cells;
        for (auto* cell : m_screen->tableView()->visibleCells()) cells.emplace_back(cell);
        return cells;
    }

    // Declared first, so it is in force before the screen is built and until after the screen is
    // gone.
    testsupport::ShortAnimations m_animations;
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    platform::NotificationBroadcaster m_broadcaster;
    ConfigurationChain m_configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), m_main};
    std::shared_ptr<ArjelUseCase> m_arjel = ArjelUseCase::make(m_configuration.configuration, m_main, m_broadcaster);
    std::shared_ptr<FakeBoostedOddsUseCase> m_offer = std::make_shared<FakeBoostedOddsUseCase>();
    std::shared_ptr<FakeBoostedOddsCartUseCase> m_cart = std::make_shared<FakeBoostedOddsCartUseCase>();
    std::shared_ptr<RecordingBoostedOddsTracking> m_tracking = std::make_shared<RecordingBoostedOddsTracking>();
    std::shared_ptr<BoostedOddsPresenter> m_presenter =
        std::make_shared<BoostedOddsPresenter>(m_offer, m_cart, m_arjel, m_tracking);
    std::shared_ptr<BoostedOddsViewController> m_screen = std::make_shared<BoostedOddsViewController>(m_presenter);
    int m_wentHome = 0;
};

TEST_F(BoostedOddsViewControllerTest, FooterTap_AcceptedStaysRefusedTurnsBackWithoutRebuildingRows) {
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{"accepted", false}, {"refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_cart->failToggles = c.refused;
        // Both cases share one screen. The accepted one leaves combination 1 selected, so the
        // selection is cleared and the screen reloaded before the next.
        m_offer->selected.clear();
        reappear();
        auto* cell = footer(1);
        ASSERT_NE(cell, nullptr);
        ASSERT_FALSE(cell->outcomeView()->isSelected());
        // Taken after the reload, since that may replace cells for reasons unrelated to the tap.
        const auto before = cellsInView();

        QTest::mouseClick(cell->outcomeView(), Qt::LeftButton, {}, cell->outcomeView()->rect().center());

        EXPECT_EQ(m_cart->toggles.back(), 1);
        EXPECT_EQ(cell->outcomeView()->isSelected(), !c.refused);
        EXPECT_EQ(selectedInData(1), !c.refused) << "the kept rows follow the cart";
        for (const auto& kept : before) EXPECT_FALSE(kept.isNull()) << "no row rebuilt";
        // The same cell must still serve the footer; a correct state in a new cell would mean the
        // row had been rebuilt.
        EXPECT_EQ(footer(1), cell);
    }
}

TEST_F(BoostedOddsViewControllerTest, FooterOutOfView_IsDiffedWithTheWholeList) {
    // Shrinks the view so that no cell exists for the second footer and the update has no button
    // to change directly.
    m_screen->view()->resize(390, 200);
    m_screen->tableView()->layoutIfNeeded();
    ASSERT_EQ(footer(2), nullptr) << "the second boosted odd's footer lies below the view";
    m_offer->selected = {2};
    // This is a copy: the screen's own rows stay unselected until updateFooter hands over the new
    // ones.
    auto data = m_screen->data();
    data[1].elements[3].as<BoostedOddsOfferFooterUIModel>()->isSelected = true;

    // The position is row 3 of section 1, the same footer as data[1].elements[3] above.
    m_screen->updateFooter({3, 1}, data);

    EXPECT_TRUE(selectedInData(2));
}

TEST_F(BoostedOddsViewControllerTest, ChipsReachThePresenterAndTheEmptyViewGoesHome) {
    auto* chips = m_screen->sportFilterCollectionView();
    chips->layoutIfNeeded();
    // Section 0, item 2: item 0 is all sports, 1 is football and 2 is tennis.
    auto* tennis = chips->cellForItem({0, 2});
    ASSERT_NE(tennis, nullptr);
    QTest::mouseClick(tennis, Qt::LeftButton, {}, tennis->rect().center());
    ASSERT_EQ(m_screen->data().size(), 1u);
    EXPECT_EQ(m_screen->data().front().model.marketBonusId, 2);
    EXPECT_EQ(filterHits(), 1u) << "adding a sport is tracked";

    // Tennis again: back to all sports, untracked.
    chips->layoutIfNeeded();
    // The cell is fetched again after a layout, as the first click changed the chips.
    tennis = chips->cellForItem({0, 2});
    QTest::mouseClick(tennis, Qt::LeftButton, {}, tennis->rect().center());
    EXPECT_EQ(m_screen->data().size(), 2u);
    EXPECT_TRUE(m_screen->sports().front().isSelected);
    EXPECT_EQ(filterHits(), 1u) << "removing the last sport is not";

    m_offer->offers.clear();
    // The screen learns of the emptied offer only when it reloads. The chip bar is then hidden
    // along with the table, leaving the way home.
    reappear();
    EXPECT_TRUE(m_screen->emptyViewContainer()->isVisible());
    EXPECT_FALSE(m_screen->tableView()->isVisible());
    EXPECT_FALSE(m_screen->sportFilterBar()->isVisible());
    auto* home = m_screen->emptyView()->goToHomeButton();
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    EXPECT_EQ(m_wentHome, 1);
}

TEST_F(BoostedOddsViewControllerTest, AChipChange_FadesTheChangedChipsInTheirOwnCells) {
    auto* chips = m_screen->sportFilterCollectionView();
    chips->layoutIfNeeded();
    // Guarded pointers to the original cells, so the identity check after the click compares
    // against the very widgets that started the fade.
    std::vector<QPointer<SportFilterCollectionViewCell>> before;
    for (int i = 0; i < chips->numberOfItems(0); ++i) before.emplace_back(dynamic_cast<SportFilterCollectionViewCell*>(chips->cellForItem({0, i})));
    ASSERT_EQ(before.size(), 3u);
    for (const auto& cell : before) ASSERT_FALSE(cell.isNull());
    EXPECT_DOUBLE_EQ(before[0]->ringOpacity(), 1.0) << "all sports selected";
    // Ring opacity is the selection mark: 1 for a selected chip, 0 for an unselected one.
    EXPECT_DOUBLE_EQ(before[2]->ringOpacity(), 0.0);

    QTest::mouseClick(before[2], Qt::LeftButton, {}, before[2]->rect().center());
    chips->layoutIfNeeded();
    // Replaced cells would start at their final look, so the fade depends on the three chips
    // staying in place.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(chips->cellForItem({0, i}), before[static_cast<std::size_t>(i)].data()) << "chip " << i;
    // Checked before waiting on the event loop, while the fades are still under way: tennis has
    // not reached 1 and all sports has not reached 0.
    EXPECT_LT(before[2]->ringOpacity(), 1.0) << "tennis's rings fade in";
    EXPECT_GT(before[0]->ringOpacity(), 0.0) << "all sports' rings fade out";
    // Waits for both fades to reach their exact end values; stopping at the first one could leave
    // the other halfway.
    ASSERT_TRUE(testsupport::processEventsUntil(
        [&] { return before[2]->ringOpacity() == 1.0 && before[0]->ringOpacity() == 0.0; }));
    EXPECT_DOUBLE_EQ(before[1]->ringOpacity(), 0.0) << "football untouched";
}

}  // namespace
}  // namespace quorva::test
