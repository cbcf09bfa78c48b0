// Gallery entry: the live-details screen of a stored bet, its tab row (live tracking, forum and
// the statistics kept) under the match header, the bell on and off, a sport with live
// tracking only, and an event's name longer than the header.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

// The forum and statistics tabs as empty pages, the forum shown when asked.
class SampleTabs final : public TabsInnerCoordinator {
public:
    // The base gets no configuration, so the forum switch has to come from m_hasForum through the
    // override below.
    SampleTabs(const std::shared_ptr<platform::ui::ViewController>& screen, bool hasForum)
        : TabsInnerCoordinator(nullptr, screen, std::make_shared<platform::ManualQueue>()), m_hasForum(hasForum) {}

protected:
    // This answer decides the forum tab in the pictures, since the controller ignores the
    // hasForumTab argument of setupTabs.
    bool isForumTabEnabled() const override { return m_hasForum; }
    // Each call returns a new blank controller, enough to fill a tab without loading a real forum
    // page.
    std::shared_ptr<platform::ui::ViewController> makeForumPage(std::int64_t, ForumSourcePageType) override {
        return std::make_shared<platform::ui::ViewController>();
    }
    std::shared_ptr<platform::ui::ViewController> makeStatsPage(const WidgetParams&) override {
        return std::make_shared<platform::ui::ViewController>();
    }

private:
    bool m_hasForum;
};

// The live tracker left to its states: nothing loads in the pictures.
class IdleLivePresenter final : public LiveTrackingPresenterProtocol {
public:
    // The view is remembered although it is never called, so that view() answers with what was
    // set, as the interface's users expect.
    void setView(StatsWidgetViewProtocol* view) override { m_view = view; }
    StatsWidgetViewProtocol* view() const override { return m_view; }
    // Appearance starts no load, so the tracking page keeps its state until detailsLive sets
    // another one directly.
    void onViewWillAppear(std::int64_t, StatsWidgetViewState) override {}
    void onViewWillAppear(StatsWidgetViewState, WidgetType, const WidgetTrackingInfo&) override {}
    void onNetworkUnavailable(WidgetType, const WidgetTrackingInfo&) override {}
    void onWidgetDisplayed() override {}
    void onRetry(const WidgetTrackingInfo&) override {}
    void onPageLoadFailed(WidgetType, const WidgetTrackingInfo&) override {}
    void onTemplateUnavailable(WidgetType, const std::string&) override {}

private:
    StatsWidgetViewProtocol* m_view = nullptr;
};

// Builds one picture from its state name. With "tracking-error", trackingOnly is true, so the
// forum is off and the widget list empty; one tab remains, and the error is then drawn on it.
// "bell-on" matches no comparison and gives the default: all the tabs with the bell lit.
QWidget* detailsLive(const std::string& state) {
    const bool trackingOnly = state == "tracking-only" || state == "tracking-error";
    const auto page = [](std::int64_t eventId) -> std::shared_ptr<platform::ui::ViewController> {
        return std::make_shared<LiveTrackingViewController>(eventId, std::make_shared<IdleLivePresenter>());
    };
    // With a null presenter the controller loads without asking for data, so the header, tabs and
    // bell must be set by hand below. The empty second factory means no settings opener.
    auto screen = std::make_shared<DetailsLiveTabsViewController>(
        4001, std::nullopt, nullptr, DetailsLiveTabsViewController::PageFactories{page, {}});
    // Needed before setupTabs, which does nothing without a coordinator.
    screen->setInnerCoordinator(std::make_shared<SampleTabs>(screen, !trackingOnly));
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    // The screen is pushed over a blank root instead of being the root itself, so it appears as a
    // pushed page does.
    auto stack = std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
    window->setRootViewController(stack);
    stack->pushViewController(screen, false);
    window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    const WidgetTrackingInfo info{"classement", "Lyon - Marseille", "Ligue 1", "Football", std::nullopt};
    const std::vector<WidgetParams> widgets{
        {WidgetType::liveTable, "https://widgets.example/loader", "live-table", "4511", info},
        {WidgetType::matchLineups, "https://widgets.example/loader", "match-lineups", "4511", info}};
    if (state == "long-name") {
        screen->setNavigationHeader("Borussia Mönchengladbach - Manchester United", "Premier League", "gb");
    } else {
        screen->setNavigationHeader("Lyon - Marseille", "Ligue 1", "fr");
    }
    // Live tracking is on for every state, which guarantees the tracking page that
    // "tracking-error" looks for.
    screen->setupTabs(4001, true, !trackingOnly, trackingOnly ? std::vector<WidgetParams>{} : widgets, std::nullopt);
    // Set after the window is shown: viewDidLoad turns the bell on and would overwrite an earlier
    // "bell-off".
    screen->setBellState(state != "bell-off");
    QCoreApplication::processEvents();
    if (state == "tracking-error") {
        // Relies on tracking being the first tab. If the tab order changes, the cast gives null
        // and the next line would dereference it.
        auto* tracking = dynamic_cast<LiveTrackingViewController*>(screen->pages().front().get());
        tracking->showNetworkError(R::string::detailsLive::errorNetworkMessage());
        QCoreApplication::processEvents();
    }
    // The empty lambda is there for its captures: they keep the screen and its stack alive until
    // the window is destroyed and Qt drops the connection.
    QObject::connect(window, &QObject::destroyed, [screen, stack] {});
    return window;
}

// A namespace-scope object, so the entry registers during static initialisation. The state names
// must match the strings compared in detailsLive, or a picture silently falls back to the default.
const GalleryRegistration registration{
    {"DetailsLive", "DetailsLiveScreen", {"bell-on", "bell-off", "tracking-only", "long-name", "tracking-error"}, detailsLive}};

}  // namespace
}  // namespace quorva::gallery
