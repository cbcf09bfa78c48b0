// The bet slip on a real window against quorva-backend: selections in the cart, the bet types,
// stakes typed on the keypad and the keyboard, validation, the slip in the code list and its code
// image in the code details, at full brightness.
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "tests/app/Feature/Deruv/CartFeature/BetSlipWalk.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorva::test {
namespace {

TEST_F(BetSlipWalkTest, ThreeSelections_TypesStakesValidatesAndShowsTheCode) {
    stack.offer->addSelection(1, 11, 1, 1.5);
    stack.offer->addSelection(2, 21, 1, 2.0, 2, cartNow() + std::chrono::hours(2));
    stack.offer->addSelection(3, 31, 1, 1.8);
    ASSERT_TRUE(stack.add(11) && stack.add(21) && stack.add(31));

    navigation->coordinator()->navigate(AppDestination::Demat{});
    pump();
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.demat"));
    EXPECT_EQ(visible<QWidget>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")).size(), 3u);

    // Single: a stake field per bet; multiple: the 2-among-3 picker; then combined.
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.single"));
    EXPECT_EQ(visible<quorva::UIBetTextField>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield")).size(), 3u);
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue"), QStringLiteral("30,00 €"));
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.multiple"));
    auto* picker = find<QLineEdit>("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.multiple.textfield");
    ASSERT_TRUE(picker && picker->isVisible());
    EXPECT_EQ(picker->text(), QStringLiteral("2 sur 3"));
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue"), QStringLiteral("5,40"));

    // The combined stake on the keypad: 101 is refused with the banner, backspace and 0 make 100.
    click(summaryField());
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    EXPECT_EQ(static_cast<quorva::UIBetTextField*>(summaryField())->text(), QString()) << "an entry starts empty";
    key(1), key(0), key(1);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_FALSE(find("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton")->isEnabled());
    EXPECT_FALSE(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton")->isEnabled());
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"), QStringLiteral("- -"));
    click(find("ror.ozerezuzora.ravaz.mycart.keyboard.backspacebutton"));
    key(0);
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_EQ(static_cast<quorva::UIBetTextField*>(summaryField())->text(), QStringLiteral("100 €"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"), QStringLiteral("540,00 €"));
    click(find("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    stack.cartRepository->setCachedCart(nullptr);
    EXPECT_EQ(stack.cartRepository->getCart()->combinedStake, 100) << "stored at the end of the entry";

    // The computer's own keys type into the field as well: 2, 5, return.
    click(summaryField());
    QTest::keyClicks(summaryField(), "25");
    QTest::keyClick(summaryField(), Qt::Key_Return);
    pump();
    EXPECT_EQ(static_cast<quorva::UIBetTextField*>(summaryField())->text(), QStringLiteral("25 €"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"), QStringLiteral("135,00 €"));

    // Validation: the cart empties, the codes page shows the image the service answered.
    std::string slipId;
    ASSERT_NO_FATAL_FAILURE(validateUntilTheCodeShows(slipId));
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.header." + slipId)) << "the slip's section in the code list";
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.qrcodes.summary.totalstake"), QStringLiteral("25,00 €"));

    // The code button opens the details on that slip, at full brightness.
    auto* actions = find("ror.ozerezuzora.ravaz.qrcodes.actions." + slipId);
    ASSERT_NE(actions, nullptr);
    click(find("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton", actions));
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.details"));
    EXPECT_DOUBLE_EQ(screen.brightness(), 1.0);
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.qrcodes.ticket.firstvalue"), QStringLiteral("25,00 €"));
    auto* image = find<QLabel>("ror.ozerezuzora.ravaz.qrcodes.code.image");
    ASSERT_TRUE(image && image->isVisible());
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(service.carts()["carts"].size(), 1u);
    EXPECT_TRUE(stack.newBetIndicator->enabled) << "the shown code was kept in my bets";
    click(find("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.qrcodes.details"));
    EXPECT_DOUBLE_EQ(screen.brightness(), 0.4) << "the player's brightness back";

    // Back on the cart page the section is empty.
    click(find("ror.ozerezuzora.ravaz.mycart.tabheader"));
    EXPECT_TRUE(testsupport::processEventsUntil(
        [this] { return shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.emptycartlabel"); }));
}

TEST_F(BetSlipWalkTest, SingleStakes_MovingToAnotherRowKeepsTheKeypadAndASwipeDownCloses) {
    stack.offer->addSelection(1, 11, 1, 1.5);
    stack.offer->addSelection(2, 21, 1, 2.0);
    ASSERT_TRUE(stack.add(11) && stack.add(21));
    navigation->coordinator()->navigate(AppDestination::Demat{});
    pump();
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.single"));
    EXPECT_EQ(visible<quorva::UIBetTextField>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield")).size(), 2u);
    click(betField(0));
    key(7);
    // A preset ends the entry at once.
    click(find("ror.ozerezuzora.ravaz.mycart.keyboard.stake._20"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue"), QStringLiteral("30,00 €"));
    EXPECT_EQ(stack.tracking->stakeKeys, std::vector<BetInputKeyType>{BetInputKeyType::middleStake});

    // 0 is refused; moving to the second row restores the first from the store.
    click(betField(0));
    key(0);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    click(betField(1));
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_EQ(betField(0)->text(), QStringLiteral("20 €"));
    EXPECT_EQ(betField(1)->text(), QString());
    key(5);
    click(find("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"));
    stack.cartRepository->setCachedCart(nullptr);
    EXPECT_EQ(stack.cartRepository->getCart()->betList[0].stake, 20);
    EXPECT_EQ(stack.cartRepository->getCart()->betList[1].stake, 5);

    // A short drag does nothing; a long one down the grab area closes the sheet.
    auto* grabber = find("ror.ozerezuzora.ravaz.demat.grabber");
    ASSERT_NE(grabber, nullptr);
    QTest::mousePress(grabber, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(grabber, Qt::LeftButton, {}, QPoint(100, 40));
    pump();
    EXPECT_FALSE(window.presentedViewControllers().empty());
    QTest::mousePress(grabber, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(grabber, Qt::LeftButton, {}, QPoint(104, 200));
    pump();
    EXPECT_TRUE(window.presentedViewControllers().empty());
}

TEST_F(BetSlipWalkTest, BoostedOdd_StakeTypedValidatedAndTheCodeShown) {
    stack.boostedOffer->addCombination(5, 2.4, cartNow() + std::chrono::hours(24));
    ASSERT_TRUE(stack.addBoosted(5));
    navigation->coordinator()->navigate(AppDestination::Demat{});
    pump();
    const std::string betId = stack.boostedOddsCartRepository->getCart()->betList.at(0).id;
    const auto field = [&]() -> quorva::UIBetTextField* {
        for (QWidget* row : visible<QWidget>(QString::fromStdString("ror.ozerezuzora.ravaz.mycart.bet." + betId))) {
            return find<quorva::UIBetTextField>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield", row);
        }
        return nullptr;
    };
    const std::string rowWinnings = "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.winningsvalue";
    const std::string summaryWinnings = "ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue";
    EXPECT_EQ(text(rowWinnings), QStringLiteral("24,00 €"));

    // 0 is refused: the field in error, no validation; backspace, then 25.
    click(field());
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    key(0);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_FALSE(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton")->isEnabled());
    EXPECT_EQ(text(summaryWinnings), QStringLiteral("- -"));
    click(keypad("backspacebutton"));
    key(2), key(5);
    EXPECT_EQ(text(rowWinnings), QStringLiteral("60,00 €"));
    EXPECT_EQ(text(summaryWinnings), QStringLiteral("60,00 €"));
    click(keypad("okbutton"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    EXPECT_EQ(field()->text(), QStringLiteral("25 €"));
    stack.boostedOddsCartRepository->setCachedCart(nullptr);
    EXPECT_EQ(stack.boostedOddsCartRepository->getCart()->betList.at(0).stake, 25) << "stored at the end of the entry";
    EXPECT_EQ(stack.tracking->stakeKeys, std::vector<BetInputKeyType>{BetInputKeyType::other});

    // Validation: the boosted-odds cart becomes a slip in the code list, with its code.
    std::string slipId;
    ASSERT_NO_FATAL_FAILURE(validateUntilTheCodeShows(slipId));
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.header." + slipId)) << "the slip's section in the code list";
    EXPECT_EQ(stack.boostedOddsCartRepository->getCart(), nullptr);
    click(find("ror.ozerezuzora.ravaz.mycart.tabheader"));
    EXPECT_TRUE(testsupport::processEventsUntil(
        [this] { return shown("ror.ozerezuzora.ravaz.mycart.boostedodds.emptycartlabel"); }));
}

// Each way out of the bet-slip area slides it down; once the slide is over the window holds
// nothing of it and no coordinator is left. Each way out is announced, "will close" then "did
// close". The close button lets the coordinator go at once; the sheet swiped down lets it go
// only once it has slid away, as its dismissal ends. The area itself is kept: the next opening
// shows the same one, at the root of its stack.
TEST_F(BetSlipWalkTest, TheAreaClosesEachWay_AndLeavesTheWindowAfterItsSlide) {
    const auto swipeDown = [this] {
        auto* grabber = find("ror.ozerezuzora.ravaz.demat.grabber");
        ASSERT_NE(grabber, nullptr);
        QTest::mousePress(grabber, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseRelease(grabber, Qt::LeftButton, {}, QPoint(104, 200));
    };
    const auto seeTheBets = [this] {
        const auto buttons = visible<QWidget>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.emptycartbutton"));
        ASSERT_FALSE(buttons.empty());
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
    };
    struct Way {
        const char* name;
        std::function<void()> close;
        bool keptWhileSliding;
    };
    const std::vector<Way> ways{
        {"the close button", [this] { QTest::mouseClick(find("ror.ozerezuzora.ravaz.demat.closebutton"), Qt::LeftButton); }, false},
        {"a swipe down", swipeDown, true},
        {"see the bets, on an empty cart", seeTheBets, false},
        {"a link to a tab", [this] { navigation->coordinator()->navigate(AppDestination::Home{}); }, false},
    };
    auto observer = std::make_shared<RecordingDematObserver>();
    fakes.broadcaster->registerObserver<DematObserving>(observer);
    std::weak_ptr<platform::ui::ViewController> previous;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        observer->events.clear();
        navigation->coordinator()->navigate(AppDestination::Demat{});
        ASSERT_TRUE(testsupport::processEventsUntil([this] {
            pump();
            const auto presented = window.presentedViewControllers();
            return !presented.empty() && presented.back()->isAppeared();
        }));
        const std::shared_ptr<platform::ui::ViewController> shown = window.presentedViewControllers().back();
        if (const auto kept = previous.lock()) EXPECT_EQ(shown, kept) << "the area kept from the previous opening";
        previous = shown;
        auto* stack = dynamic_cast<platform::ui::NavigationController*>(shown.get());
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->viewControllers().size(), 1u);
        const std::weak_ptr<platform::ui::ViewController> area = shown;
        way.close();
        EXPECT_EQ(observer->events, std::vector<std::string>{"willClose"}) << "announced as the slide starts";
        EXPECT_EQ(navigation->coordinator()->hasDematCoordinator(), way.keptWhileSliding);
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            pump();
            const auto left = area.lock();
            return window.presentedViewControllers().empty() && (!left || (!left->window() && !left->view()->parentWidget())) &&
                   window.findChildren<QWidget*>(QStringLiteral("window.presentation")).isEmpty();
        }));
        EXPECT_EQ(observer->events, (std::vector<std::string>{"willClose", "didClose"}));
        EXPECT_FALSE(navigation->coordinator()->hasDematCoordinator());
    }
    fakes.broadcaster->unregisterObserver<DematObserving>(observer.get());
}

}  // namespace
}  // namespace quorva::test
