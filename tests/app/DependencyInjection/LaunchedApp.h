#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"
#include "app/QuorvaSportAppDelegate/DesktopLaunch.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "tests/Support/LaunchSources.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ScreenSearch.h"
#include "tests/Support/ShortAnimations.h"
#include "widgetshared/AppConstants.h"

#include <QtTest/QTest>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva::test {

// One launch of the app, from its composition root to the run loop's events.
struct AppRun : testsupport::WithApplication {
    AppRun(const std::filesystem::path& data, const std::string& backendUrl,
           std::function<void(AppEnvironment::Sources&)> adjust = nullptr)
        : files(data, backendUrl, queue) {
        // The match screen's statistics pages are web pages; the engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        auto sources = files.sources();
        if (adjust) adjust(sources);
        launch = std::make_unique<DesktopLaunch>(queue, sources);
        launch->start(launch->userInterface(data / "ImageCache"), LaunchOptions{});
    }
    // The app goes before its data folder's services are cleared.
    ~AppRun() { launch.reset(); }

    bool runUntil(const std::function<bool()>& done) { return testsupport::processEventsUntil(done, 60000); }
    platform::ui::TabBarController* tabBar() const {
        return dynamic_cast<platform::ui::TabBarController*>(launch->window().rootViewController().get());
    }
    bool showsTabBar() const { return tabBar() != nullptr; }
    // The stack of the tab at `index`, when the tab bar is shown.
    platform::ui::NavigationController* tabStack(std::size_t index) const {
        const auto* tabs = tabBar();
        if (!tabs || tabs->viewControllers().size() <= index) return nullptr;
        return dynamic_cast<platform::ui::NavigationController*>(tabs->viewControllers()[index].get());
    }
    // The widget of that identifier on the window, when shown; each tab's stack has its own
    // navigation bar, so the shown one among those of the same identifier.
    QWidget* shown(const std::string& identifier) {
        for (auto* widget : launch->window().findChildren<QWidget*>(QString::fromStdString(identifier))) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // The first screen of that type in the window, whatever holds it: a presentation (over a tab
    // bar too), a navigation stack, a tab or a parent screen.
    template <class Screen>
    Screen* screen() {
        return testsupport::firstScreen<Screen>(launch->window().rootViewController().get());
    }
    bool click(const std::string& identifier) {
        QWidget* widget = nullptr;
        if (!runUntil([&] { return (widget = shown(identifier)) != nullptr; })) return false;
        // A finger's tap comes through the event loop, after the work already posted to it.
        QCoreApplication::processEvents();
        if (!(widget = shown(identifier))) return false;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }
    // A key as the keyboard gives it: to the widget with the focus, else to the window.
    void pressKey(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QWidget& window = launch->window();
        QTest::keyClick(focused && focused->window() == &window ? focused : &window, key);
    }
    std::size_t countShown(const QString& identifier) {
        std::size_t count = 0;
        for (QWidget* widget : launch->window().findChildren<QWidget*>(identifier)) count += widget->isVisible() ? 1 : 0;
        return count;
    }
    // The count the floating cart button shows; empty while its badge is hidden.
    QString floatingCount() {
        auto* count = qobject_cast<QLabel*>(shown("ror.ozerezuzora.ravaz.fabbutton.countLabel"));
        return count ? count->text() : QString();
    }
    // The bet-slip area opened as a player does, by the floating button counting `bets` bets.
    void openCartByTheFloatingButton(std::size_t bets) {
        ASSERT_TRUE(runUntil([&] { return floatingCount() == QString::number(bets); }))
            << "the button counts " << bets << " bets, shows " << floatingCount().toStdString();
        ASSERT_TRUE(click("ror.ozerezuzora.ravaz.fabbutton"));
        ASSERT_TRUE(runUntil([&] { return shown("ror.ozerezuzora.ravaz.mycart"); }));
    }
    // The bet-slip area opened by the floating button on a cart of one bet, with a single stake of
    // `amount` typed and entered.
    void enterASingleStake(const char* amount) {
        ASSERT_NO_FATAL_FAILURE(openCartByTheFloatingButton(1));
        QWidget* stake = nullptr;
        ASSERT_TRUE(runUntil([&] {
            return (stake = shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.single.staketextfield")) != nullptr;
        }));
        QTest::mouseClick(stake, Qt::LeftButton, {}, stake->rect().center());
        QTest::keyClicks(stake, amount);
        QTest::keyClick(stake, Qt::Key_Return);
    }
    // The bet-slip area opened by the floating button on a cart of `bets` bets, turned combined,
    // with a stake of 5 typed and entered.
    void enterACombinedStake(std::size_t bets) {
        ASSERT_NO_FATAL_FAILURE(openCartByTheFloatingButton(bets));
        EXPECT_EQ(countShown(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")), bets);
        ASSERT_TRUE(click("ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"));
        quorva::UIBetTextField* stake = nullptr;
        ASSERT_TRUE(runUntil([&] {
            stake = qobject_cast<quorva::UIBetTextField*>(shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.staketextview"));
            return stake != nullptr;
        }));
        QTest::mouseClick(stake, Qt::LeftButton, {}, stake->rect().center());
        QTest::keyClicks(stake, "5");
        QTest::keyClick(stake, Qt::Key_Return);
    }
    // The consent pop-in over the tab bar, while it shows.
    QWidget* consentPopin() { return shown("vod.evidavozide.privacypopin"); }
    // A click on the link `text` inside the text view of that identifier.
    bool clickLink(const std::string& identifier, const QString& text) {
        QTextBrowser* view = nullptr;
        if (!runUntil([&] { return (view = qobject_cast<QTextBrowser*>(shown(identifier))) != nullptr; })) return false;
        const auto at = view->toPlainText().indexOf(text);
        if (at < 0) return false;
        QTextCursor cursor(view->document());
        cursor.setPosition(static_cast<int>(at + text.size() / 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(cursor).center());
        return true;
    }
    // The pop-in gone and the answer in force.
    bool consentPopinClosed() {
        return runUntil([&] {
            const auto root = launch->window().rootViewController();
            return !consentPopin() && root && !root->presentedViewController() &&
                   ServiceLocator::require<PrivacyUseCaseProtocol>()->hasValidConsent();
        });
    }
    // Links wait for the player's consent: the pop-in answered as a player does, by the link
    // that continues without accepting.
    void continueWithoutAccepting() {
        ASSERT_TRUE(runUntil([&] { return consentPopin() != nullptr; })) << "the consent pop-in shows";
        ASSERT_TRUE(clickLink("vod.evidavozide.privacypopin.continue",
                              QString::fromStdString(R::string::privacyPopin::rejectAll())));
        ASSERT_TRUE(consentPopinClosed());
    }
    // The onboarding of a first launch, passed as a player does: a tap right of the lit dot for
    // each page, each move let finish, then the close button the last page shows.
    void passOnboarding() {
        std::shared_ptr<OnboardingViewController> onboarding;
        ASSERT_TRUE(runUntil([&] {
            onboarding = std::dynamic_pointer_cast<OnboardingViewController>(launch->window().rootViewController());
            return onboarding && onboarding->view()->isVisible() && !onboarding->pages().empty();
        })) << "the onboarding after the splash";
        while (!onboarding->closeButton()->isVisible()) {
            auto* dots = qobject_cast<PageControl*>(shown("vod.evidavozide.onboarding.pageControl"));
            ASSERT_NE(dots, nullptr);
            const int page = dots->currentPage();
            ASSERT_LT(page + 1, dots->numberOfPages()) << "the close button on the last page";
            QTest::mouseClick(dots, Qt::LeftButton, {}, QPoint(dots->width() - 4, dots->height() / 2));
            ASSERT_TRUE(runUntil([&] {
                return onboarding->currentPageIndex() == page + 1 && !onboarding->pageViewController().isScrolling();
            })) << "the pager moves to page " << page + 1;
        }
        ASSERT_TRUE(click("vod.evidavozide.onboarding.close"));
    }
    // The pop-in answered by its button that accepts everything: push tags and the push
    // identity reach the push profile only with this consent.
    void acceptAll() {
        ASSERT_TRUE(runUntil([&] { return consentPopin() != nullptr; })) << "the consent pop-in shows";
        ASSERT_TRUE(click("vod.evidavozide.privacypopin.acceptall"));
        ASSERT_TRUE(consentPopinClosed());
    }
    enum class ConsentAnswer { continueWithoutAccepting, acceptAll };
    // Home after a first launch, reached as a player does: the launch over, the consent pop-in
    // answered, by default by continuing without accepting.
    void reachHome(ConsentAnswer answer = ConsentAnswer::continueWithoutAccepting) {
        ASSERT_NO_FATAL_FAILURE(passOnboarding());
        ASSERT_TRUE(runUntil([&] { return showsTabBar(); })) << "the tab bar after the launch";
        if (answer == ConsentAnswer::acceptAll) {
            ASSERT_NO_FATAL_FAILURE(acceptAll());
        } else {
            ASSERT_NO_FATAL_FAILURE(continueWithoutAccepting());
        }
    }
    std::shared_ptr<SplashScreenViewController> splash() const {
        return std::dynamic_pointer_cast<SplashScreenViewController>(launch->window().rootViewController());
    }
    // The installed offer file: a new download replaces it with another file.
    std::optional<ino_t> installedOffer() const {
        struct stat info {};
        const auto file = files.container / std::string(ZNTWidgetCommon::AppConstants::offerDatabaseFileName);
        if (::stat(file.c_str(), &info) != 0) return std::nullopt;
        return info.st_ino;
    }

    // Transitions animate as in the app, only briefly.
    testsupport::ShortAnimations animations;
    std::shared_ptr<platform::QtMainQueue> queue = std::make_shared<platform::QtMainQueue>();
    LaunchSources files;
    std::unique_ptr<DesktopLaunch> launch;
};

}  // namespace quorva::test
