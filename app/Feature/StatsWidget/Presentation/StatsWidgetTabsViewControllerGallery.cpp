// Gallery entry: the statistics tabs of a pool-game match, one tab per widget under the match
// header with the close bar, and the alert of a match without statistics.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsOpener.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

QWidget* statsWidgetTabs(const std::string& state) {
    // The alert is in place when the picture is taken, not on its way in.
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    auto root = std::make_shared<platform::ui::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    if (state == "no-widget-alert") {
        StatsWidgetTabsOpener::showNoWidgetAlert(root.get());
    } else {
        const WidgetTrackingInfo info{"stats", "Lyon - Marseille", "Ligue 1", "Football", std::string("tombrafoot7")};
        auto presenter = std::make_shared<StatsWidgetTabsPresenter>(nullptr, [](std::int64_t) {
            return std::optional<StatsWidgetEventHeader>({"Lyon - Marseille", "Ligue 1", "fr"});
        });
        auto screen = std::make_shared<StatsWidgetTabsViewController>(
            presenter, 4001,
            std::vector<WidgetParams>{{WidgetType::headToHeadNew, "https://widgets.example/loader", "head-to-head", "4511", info},
                                      {WidgetType::matchLineups, "https://widgets.example/loader", "match-lineups", "4511", info},
                                      {WidgetType::liveTable, "https://widgets.example/loader", "live-table", "4511", info}});
        // Pages left empty: the picture is about the tabs, the header and the close bar.
        screen->setStatsPageFactory([](const WidgetParams&) { return std::make_shared<platform::ui::ViewController>(); });
        root->present(std::make_shared<ZNTNavigationController>(screen), false);
    }
    QCoreApplication::processEvents();
    QObject::connect(window, &QObject::destroyed, [root] {});
    return window;
}

const GalleryRegistration registration{
    {"StatsWidget", "StatsWidgetTabs", {"three-tabs", "no-widget-alert"}, statsWidgetTabs}};

}  // namespace
}  // namespace quorva::gallery
