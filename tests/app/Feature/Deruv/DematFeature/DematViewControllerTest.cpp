// The bet-slip container on an offscreen window, by clicks with short animations: the new-bet
// badge on the bets tab as the container appears and after a tab change, and the close button.
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"

#include "app/Utils/PageViewController/TabButton.h"
#include "platform/ui/Window.h"
#include "tests/Support/Fakes/RecordingDematCoordinator.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Stands in for the stored flag: the answer is whatever isOn holds at the moment of the call, so a
// test that changes it sees nothing on screen until the presenter asks again.
class NewBetFlag final : public DematUseCaseProtocol {
public:
    bool isNewBetIndicatorEnabled() const override { return isOn; }
    bool isOn = false;
};

class DematViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    DematViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        presenter->setCoordinator(coordinator);
        window.resize(390, 700);
    }
    // Finds a widget by its object name and skips hidden ones. A null result means not on screen
    // yet, which lets the tests use the call itself as a wait condition.
    QWidget* shown(const char* identifier) {
        for (auto* widget : window.findChildren<QWidget*>(identifier)) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // The bets tab is reached by position because its object name changes with the badge: it ends
    // in ".badge" while the badge is there and loses that ending afterwards, so a lookup by one
    // name would fail in the other state.
    TabButton* betsTab() { return (*demat->segmentedControl()->tabs())[2]; }

    // Declared first, so it is in place before the controller is built and is destroyed after the
    // window and the controller.
    testsupport::ShortAnimations animations;
    std::shared_ptr<NewBetFlag> flag = std::make_shared<NewBetFlag>();
    std::shared_ptr<RecordingDematCoordinator> coordinator = std::make_shared<RecordingDematCoordinator>();
    std::shared_ptr<DematPresenter> presenter = std::make_shared<DematPresenter>(flag);
    // Three plain controllers fill the pages, since these tests look at the tab headers and the
    // close button and not at what a page contains.
    std::shared_ptr<DematViewController> demat = std::make_shared<DematViewController>(
        DematViewController::Pages{std::make_shared<platform::ui::ViewController>(),
                                   std::make_shared<platform::ui::ViewController>(),
                                   std::make_shared<platform::ui::ViewController>()},
        presenter, [] {});
    platform::ui::Window window;
};

TEST_F(DematViewControllerTest, Badge_ShownOnAppearingAndReadAgainAfterATabChange) {
    // Set before the container goes on screen, so the first badge comes from the appearance alone,
    // with no tab change.
    flag->isOn = true;
    window.setRootViewController(demat);
    window.makeKeyAndVisible();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return shown("ror.ozerezuzora.ravaz.mycart.tabheader"); }));
    EXPECT_NE(betsTab()->badgeView(), nullptr);
    EXPECT_EQ(betsTab()->objectName(), "ror.ozerezuzora.ravaz.mybets.tabheader.badge");

    // The player opened their bets meanwhile: the next tab change hides it.
    flag->isOn = false;
    // Changing the flag sends no signal; this click is what causes it to be read again. The test
    // waits for the page first and for the badge second, so a failure tells which of the two did
    // not happen.
    QTest::mouseClick(shown("ror.ozerezuzora.ravaz.qrcodes.tabheader"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return demat->selectedPage() == DematPageIndex::myQrCodes; }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return betsTab()->badgeView() == nullptr; }));
    EXPECT_EQ(betsTab()->objectName(), "ror.ozerezuzora.ravaz.mybets.tabheader");

    // And back on with a new bet, at the next change.
    flag->isOn = true;
    QTest::mouseClick(shown("ror.ozerezuzora.ravaz.mycart.tabheader"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return betsTab()->badgeView() != nullptr; }));
    EXPECT_EQ(betsTab()->objectName(), "ror.ozerezuzora.ravaz.mybets.tabheader.badge");
}

TEST_F(DematViewControllerTest, CloseButton_AsksTheCoordinatorToCloseTheArea) {
    window.setRootViewController(demat);
    window.makeKeyAndVisible();
    QWidget* close = nullptr;
    // The assignment inside the condition keeps the button found by the last poll, and the wait
    // ends once it is not null.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return (close = shown("ror.ozerezuzora.ravaz.demat.closebutton")); }));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(coordinator->closes, 1);
}

}  // namespace
}  // namespace quorva::test
