/*
 * Runs the bet-slip area as a user meets it, from taps on the keypad to the code of a validated
 * slip, inside the app's real navigation. The constructor wires presenters over one shared cart
 * stack, starts the coordinator and waits for the tab bar; tests then click and read widgets by
 * identifier. Work is spread over several task queues and Qt's own events, so each click is
 * followed by a pump that lets them settle. The floating button and the area use the same carts,
 * so a change made through one reaches the other.
 */
#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "app/Feature/Deruv/DematFeature/Domain/DematUseCase.h"
#include "app/Navigation/Demat/DematAreaBuilder.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"
#include "app/Navigation/Demat/FloatingButtonBuilder.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCase.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Utils/Brightness/BrightnessSystemService.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include "tests/Support/Fakes/FakeScreen.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Navigation/AppCoordinatorFixture.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// A base class, so that the application exists before the fixture's members are built; the window
// among them is a widget and cannot be created without it.
struct BetSlipWalkApplication {
    BetSlipWalkApplication() { testsupport::ensureApplication(); }
};

// The app's navigation on a real window with the bet-slip area and the floating cart button
// over a cart stack against quorva-backend's remote cart service, the other screens plain
// pages; widgets found by identifier.
class BetSlipWalkTest : public ::testing::Test, private BetSlipWalkApplication {
protected:
    // Adds to the area's dependencies before it is installed.
    using AreaSetUp = std::function<void(BetSlipWalkTest&, DematAreaBuilder::Dependencies&)>;

    // All members are ready when this body runs, but those of a derived test are not, so the hook
    // passed in must not touch them.
    explicit BetSlipWalkTest(const AreaSetUp& setUpArea = nullptr) {
        ZNTDesignSystem::testing::ensureFonts();
        window.resize(390, 1400);
        navigation = std::make_unique<DesktopNavigation>(
            window, AppCoordinator::Dependencies{fakes.privacy, fakes.config.configuration, fakes.useCases,
                                                 fakes.environment, fakes.useCases, fakes.useCases, fakes.useCases,
                                                 nullptr, nullptr, nullptr, fakes.broadcaster, fakes.queue});
        registerFakeScreens(navigation->screens(), navigation->coordinator());
        DematAreaBuilder::Dependencies area;
        // The area receives factories rather than presenters. Each call builds a new presenter
        // over the same stack, so state that must survive a reopened screen lives in the stack.
        // The lambdas capture the fixture, which therefore has to outlive the navigation.
        area.dematPresenter = [this] {
            return std::make_shared<DematPresenter>(
                std::make_shared<DematUseCase>(std::make_shared<NewBetIndicatorRepository>(stack.newBetIndicator)));
        };
        area.cartPresenter = [this] { return std::make_shared<CartPresenter>(stack.cartDependencies); };
        area.codesPresenter = [this] {
            return std::make_shared<MyQRCodesPresenter>(MyQRCodesPresenter::Dependencies{
                stack.codesUseCase, nullptr, nullptr, fakes.queue, stack.cartDependencies.timeZoneId});
        };
        // No slip is stored: the my-bets page stays empty.
        area.myBetsPresenter = [this] {
            return std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
                fakes.useCases,
                std::make_shared<MyBetsTrackingUseCase>(std::make_shared<MyBetsTrackingRepository>(myBetsClicks)), nullptr,
                {}, fakes.queue, nullptr, nullptr, fakes.queue->clock(), stack.cartDependencies.timeZoneId});
        };
        area.codesDetailsPresenter = [this] {
            return std::make_shared<MyQRCodesDetailsPresenter>(MyQRCodesDetailsPresenter::Dependencies{
                stack.codesUseCase, stack.codesDetailUseCase, nullptr, brightness, fakes.queue, {}});
        };
        area.cartUseCase = stack.cartUseCase;
        area.cartStore = stack.cartStore;
        // Runs once the defaults are in place, so it can replace them as well as add to them, and
        // before the move on the next line, after which `area` must not be used.
        if (setUpArea) setUpArea(*this, area);
        DematAreaBuilder::install(*navigation, std::move(area));
        FloatingButtonBuilder::install(*navigation, [this] {
            return std::make_shared<FloatingButtonPresenter>(
                floatingButtonUseCase(), std::make_shared<FloatingButtonTrackingUseCase>(
                                             std::make_shared<FloatingButtonTrackingRepository>(floatingButtonClicks)));
        });
        window.show();
        navigation->coordinator()->start();
        // The first screens arrive through queued work, so the tab bar is awaited. This is an
        // EXPECT because a fatal assertion cannot be used in a constructor; on failure the test
        // body still runs.
        EXPECT_TRUE(testsupport::processEventsUntil([this] {
            return dynamic_cast<platform::ui::TabBarController*>(window.rootViewController().get()) != nullptr;
        }));
    }

public:
    // The floating button's use case over the stack's carts.
    std::shared_ptr<FloatingButtonUseCase> floatingButtonUseCase() {
        // Builds a new use case on each call, but always over the repositories of the one stack,
        // so they agree on the carts.
        return std::make_shared<FloatingButtonUseCase>(FloatingButtonUseCase::Dependencies{
            stack.cartRepository, stack.boostedOddsCartRepository, stack.cartUseCase, stack.boostedOddsCartUseCase});
    }

protected:
    void pump() {
        // Work on one queue can post to another that was already drained. A service task that
        // posts to the app's queue in the first round is only followed up in the second. The
        // number of rounds is fixed, so longer chains need another pump or a wait on a condition.
        for (int i = 0; i < 5; ++i) {
            fakes.queue->runUntilIdle();
            environment.queue->runUntilIdle();
            service.stack.queue->runUntilIdle();
            QCoreApplication::processEvents();
            // processEvents alone leaves deferred deletions pending when no event loop is running;
            // without this line, widgets already given up could still be found.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <typename Widget = QWidget>
    Widget* find(const std::string& identifier, QObject* root = nullptr) {
        // Searches the whole window unless a root is given, and adds no visibility check of its
        // own; use visible() when hidden copies of a widget may exist.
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
        // The assertion leaves only this helper. The test goes on after a null widget, though it
        // is already marked as failed.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        pump();
    }
    // Each stake field has its keypad: the one on screen.
    QWidget* keypad(const std::string& suffix) {
        const auto found = visible<QWidget>(QString::fromStdString("ror.ozerezuzora.ravaz.mycart.keyboard." + suffix));
        return found.empty() ? nullptr : found.front();
    }
    // Tag 7 presses the key whose identifier ends in "stake._7". With no keypad on screen the
    // widget is null and the click fails the test.
    void key(int tag) { click(keypad("stake._" + std::to_string(tag))); }
    QString text(const std::string& identifier) {
        // The rows write their texts as styled rich text: compare what a person reads (the
        // plain text turns no-break spaces into spaces).
        if (auto* figure = find<quorva::CartFigureLabel>(identifier)) {
            // A figure is read as plain text, so nothing in it is taken for markup, and the round
            // trip is there only to turn its no-break spaces into ordinary ones.
            return QTextDocumentFragment::fromPlainText(figure->text()).toPlainText();
        }
        auto* label = find<QLabel>(identifier);
        // A missing label and an empty one both give an empty string, so a test that expects no
        // text does not prove that the label exists.
        return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
    }
    QWidget* summaryField() {
        auto fields = visible<quorva::UIBetTextField>(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
        return fields.empty() ? nullptr : fields.front();
    }
    // The stake field of the cart's bet at `index`.
    quorva::UIBetTextField* betField(std::size_t index) {
        // The row's identifier contains the bet's id, which is looked up in the current cart. A
        // cart must exist, and an index past its end throws.
        const QString row = QStringLiteral("ror.ozerezuzora.ravaz.mycart.bet.%1")
                                .arg(QString::fromStdString(stack.cartRepository->getCart()->betList.at(index).id));
        for (QWidget* cell : visible<QWidget>(row)) {
            // The stake fields of all rows share one identifier, so the search starts from the
            // row's own cell; from the window it could return another bet's field.
            return find<quorva::UIBetTextField>("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield", cell);
        }
        return nullptr;
    }
    bool shown(const std::string& identifier) { return !visible<QWidget>(QString::fromStdString(identifier)).empty(); }
    // Validates the cart shown and waits for the service's code: the area turns to the code
    // list. `slipId` is the new slip's.
    void validateUntilTheCodeShows(std::string& slipId) {
        click(find("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));
        ASSERT_TRUE(service.stack.queue->runUntil([&] {
            pump();
            const auto slips = stack.codesUseCase->getValidBetSlips();
            // Expects exactly one valid slip, so it suits a test that starts with none: with an
            // earlier valid slip still there the count would be 2 and the wait would not succeed.
            // The slip can exist before its code does, hence the second condition.
            return slips.size() == 1 && slips[0]->qrCodeImageData().has_value();
        }));
        pump();
        // The area is the topmost presented controller, and its first controller is the container
        // with the pages.
        auto* area = dynamic_cast<platform::ui::NavigationController*>(window.presentedViewControllers().back().get());
        ASSERT_NE(area, nullptr);
        auto* container = dynamic_cast<DematViewController*>(area->viewControllers().front().get());
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->selectedPage(), DematPageIndex::myQrCodes);
        slipId = stack.codesUseCase->getValidBetSlips().front()->id();
    }

    testsupport::ShortAnimations animations;
    // The order of these members matters: the stack takes its data source and queue from the
    // service, and the brightness service takes the screen and the fakes' queue, so each has to
    // follow what it uses.
    RealmTestEnvironment environment;
    CartServiceBackend service;
    CartScreenStack stack{service.dataSource, service.stack.queue};
    AppCoordinatorFixture fakes;
    platform::ScreenBrightness screen{0.4};
    std::shared_ptr<BrightnessSystemService> brightness = std::make_shared<BrightnessSystemService>(screen, fakes.queue);
    // Floating-button and my-bets hits go to separate recorders, so a test can check one without
    // filtering out the other.
    std::shared_ptr<RecordingAnalyticsDataSource> floatingButtonClicks = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingAnalyticsDataSource> myBetsClicks = std::make_shared<RecordingAnalyticsDataSource>();
    platform::ui::Window window;
    // Declared last so that it is destroyed first, while the window, the stack and the fakes it
    // refers to are still alive.
    std::unique_ptr<DesktopNavigation> navigation;
};

}  // namespace quorva::test
