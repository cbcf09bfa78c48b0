// The bet slip on a real window against quorva-backend: selections in the cart, the bet types,
// stakes typed on the keypad and the keyboard, validation, the slip in the code list and its code
// image in the code details, at full brightness.
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematAreaBuilder.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Utils/Brightness/BrightnessSystemService.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TabBarController.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Navigation/AppCoordinatorFixture.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

struct ApplicationFirst {
    ApplicationFirst() { testsupport::ensureApplication(); }
};

class BetSlipWalkTest : public ::testing::Test, private ApplicationFirst {
protected:
    BetSlipWalkTest() {
        ZNTDesignSystem::testing::ensureFonts();
        platform::ui::Animations::setEnabled(false);
        window.resize(390, 1400);
        navigation = std::make_unique<DesktopNavigation>(
            window, AppCoordinator::Dependencies{fakes.privacy, fakes.config.configuration, fakes.useCases,
                                                 fakes.environment, fakes.useCases, fakes.useCases, fakes.useCases,
                                                 nullptr, nullptr, nullptr, fakes.broadcaster, fakes.queue});
        DematAreaBuilder::Dependencies area{stack.cartDependencies, stack.codesUseCase, stack.codesRepository};
        area.codesDetailUseCase = stack.codesDetailUseCase;
        area.brightness = brightness;
        area.mainQueue = fakes.queue;
        DematAreaBuilder::install(*navigation, std::move(area));
        window.show();
        navigation->coordinator()->start();
        EXPECT_TRUE(testsupport::processEventsUntil([this] {
            return dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get()) != nullptr;
        }));
    }

    void pump() {
        for (int i = 0; i < 5; ++i) {
            fakes.queue->runUntilIdle();
            environment.queue->runUntilIdle();
            service.stack.queue->runUntilIdle();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <typename Widget = QWidget>
    Widget* find(const std::string& identifier, QObject* root = nullptr) {
        return platform::ui::findByAccessibilityIdentifier<Widget>(root ? root : &window, identifier);
    }
    template <typename Widget = QWidget>
    std::vector<Widget*> visible(const QString& identifier) {
        std::vector<Widget*> found;
        for (Widget* widget : window.findChildren<Widget*>(identifier)) {
            if (widget->isVisible()) found.push_back(widget);
        }
        return found;
    }
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        pump();
    }
    void key(int tag) { click(find("ror.ozerezuzora.ravaz.mycart.keyboard.stake._" + std::to_string(tag))); }
    QString text(const std::string& identifier) {
        // The rows write their texts as styled rich text: compare what a person reads (the
        // plain text turns no-break spaces into spaces).
        auto* label = find<QLabel>(identifier);
        return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
    }
    QWidget* summaryField() {
        auto fields = visible<QLineEdit>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
        return fields.empty() ? nullptr : fields.front();
    }
    // The stake field of the cart's bet at `index`.
    QLineEdit* betField(std::size_t index) {
        const QString row = QStringLiteral("ror.ozerezuzora.ravaz.mycart.bet.%1")
                                .arg(QString::fromStdString(stack.cartRepository->getCart()->betList.at(index).id));
        for (QWidget* cell : visible<QWidget>(row)) {
            return find<QLineEdit>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield", cell);
        }
        return nullptr;
    }
    bool shown(const std::string& identifier) {
        auto* widget = find(identifier);
        return widget && widget->isVisible();
    }

    RealmTestEnvironment environment;
    CartServiceBackend service;
    CartScreenStack stack{service.dataSource, service.stack.queue};
    AppCoordinatorFixture fakes;
    platform::ScreenBrightness screen{0.4};
    std::shared_ptr<BrightnessSystemService> brightness = std::make_shared<BrightnessSystemService>(screen, fakes.queue);
    platform::ui::Window window;
    std::unique_ptr<DesktopNavigation> navigation;
};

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
    EXPECT_EQ(visible<QLineEdit>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield")).size(), 3u);
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue"), QStringLiteral("30,00 €"));
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.multiple"));
    auto* picker = find<QComboBox>("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.multiple.textfield");
    ASSERT_TRUE(picker && picker->isVisible());
    EXPECT_EQ(picker->currentText(), QStringLiteral("2 sur 3"));
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.totalstakevalue"), QStringLiteral("5,40"));

    // The combined stake on the keypad: 101 is refused with the banner, backspace and 0 make 100.
    click(summaryField());
    ASSERT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard"));
    EXPECT_EQ(static_cast<QLineEdit*>(summaryField())->text(), QString()) << "an entry starts empty";
    key(1), key(0), key(1);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_FALSE(find("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton")->isEnabled());
    EXPECT_FALSE(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton")->isEnabled());
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"), QStringLiteral("- -"));
    click(find("ror.ozerezuzora.ravaz.mycart.keyboard.backspacebutton"));
    key(0);
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    EXPECT_EQ(static_cast<QLineEdit*>(summaryField())->text(), QStringLiteral("100 €"));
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
    EXPECT_EQ(static_cast<QLineEdit*>(summaryField())->text(), QStringLiteral("25 €"));
    EXPECT_EQ(text("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.winningsvalue"), QStringLiteral("135,00 €"));

    // Validation: the cart empties, the codes page shows the image the service answered.
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
    ASSERT_TRUE(service.stack.queue->runUntil([&] {
        pump();
        const auto slips = stack.codesUseCase->getValidBetSlips();
        return slips.size() == 1 && slips[0]->qrCodeImageData().has_value();
    }));
    pump();
    auto* container = dynamic_cast<DematViewController*>(window.presentedViewControllers().back().get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->selectedPage(), DematPageIndex::myQrCodes);
    const std::string slipId = stack.codesUseCase->getValidBetSlips().front()->id();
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
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.emptycartlabel"));
}

TEST_F(BetSlipWalkTest, SingleStakes_MovingToAnotherRowKeepsTheKeypadAndASwipeDownCloses) {
    stack.offer->addSelection(1, 11, 1, 1.5);
    stack.offer->addSelection(2, 21, 1, 2.0);
    ASSERT_TRUE(stack.add(11) && stack.add(21));
    navigation->coordinator()->navigate(AppDestination::Demat{});
    pump();
    click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.single"));
    EXPECT_EQ(visible<QLineEdit>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield")).size(), 2u);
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

}  // namespace
}  // namespace quorva::test
