// The live tracker's page as it comes and goes: it lets go of its load when it leaves the
// screen and takes its presenter back when it returns.
#include "app/Feature/Live/Details/Presentation/LiveTrackingViewController.h"

#include "app/Utils/Resources/Appearance.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

// Starts a load at each appearance it is told of, as long as the page is not loading or shown.
class RecordingLivePresenter final : public LiveTrackingPresenterProtocol {
public:
    void setView(StatsWidgetViewProtocol* view) override { m_view = view; }
    StatsWidgetViewProtocol* view() const override { return m_view; }
    void onViewWillAppear(std::int64_t eventId, StatsWidgetViewState viewState) override {
        appearances.push_back(std::to_string(eventId) + (viewState == StatsWidgetViewState::notLoadedYet ? " not loaded" : " other"));
        if (m_view && viewState == StatsWidgetViewState::notLoadedYet) m_view->setViewState(StatsWidgetViewState::loading);
    }
    void onViewWillAppear(StatsWidgetViewState, WidgetType, const WidgetTrackingInfo&) override {
        appearances.push_back("as a statistics page");
    }
    void onNetworkUnavailable(WidgetType, const WidgetTrackingInfo&) override {}
    void onWidgetDisplayed() override {}
    void onRetry(const WidgetTrackingInfo&) override {}
    void onPageLoadFailed(WidgetType, const WidgetTrackingInfo&) override {}
    void onTemplateUnavailable(WidgetType, const std::string&) override {}

    std::vector<std::string> appearances;

private:
    StatsWidgetViewProtocol* m_view = nullptr;
};

TEST(LiveTrackingScreen, LeavingWhileLoading_LetsGoAndComingBackLoadsAgain) {
    // The page's web view: the engine refuses its sandbox to root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ZNTDesignSystem::testing::ensureApplication();
    ZNTDesignSystem::testing::ensureFonts();
    setCurrentAppearance(Appearance::light);
    testsupport::ShortAnimations animations;
    auto presenter = std::make_shared<RecordingLivePresenter>();
    auto page = std::make_shared<LiveTrackingViewController>(4242, presenter);
    auto stack = std::make_shared<platform::ui::NavigationController>(page);
    platform::ui::Window window;
    window.resize(390, 700);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(page->viewState(), StatsWidgetViewState::loading);
    EXPECT_EQ(presenter->view(), page.get());

    stack->pushViewController(std::make_shared<platform::ui::ViewController>(), true);
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(page->viewState(), StatsWidgetViewState::notLoadedYet) << "a load cut short starts over";
    EXPECT_EQ(presenter->view(), nullptr);

    stack->popViewController(true);
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(presenter->appearances, (std::vector<std::string>{"4242 not loaded", "4242 not loaded"}));
    EXPECT_EQ(presenter->view(), page.get());
    EXPECT_EQ(page->viewState(), StatsWidgetViewState::loading);
    // The engine is left with no load of the app's pages in flight: one cut short at exit
    // sometimes crashed the engine's teardown.
    bool settled = false;
    page->webView()->didFinishNavigation = [&settled] { settled = true; };
    page->webView()->load(QUrl(QStringLiteral("about:blank")));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return settled; }));
    window.close();
}

}  // namespace
}  // namespace quorva
