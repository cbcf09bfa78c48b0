// Gallery entry: the live-details screen of a stored bet, its tab row (live tracking, forum and
// the statistics kept) under the match header, the bell on and off, a sport with live
// tracking only, and an event's name longer than the header.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "app/Navigation/NavigationController/ZNTNavigationController.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

QWidget* detailsLive(const std::string& state) {
    const bool trackingOnly = state == "tracking-only";
    const auto page = [](auto&&...) { return std::make_shared<platform::ui::ViewController>(); };
    auto screen = std::make_shared<DetailsLiveTabsViewController>(
        4001, std::nullopt, nullptr, DetailsLiveTabsViewController::PageFactories{page, page, page, {}});
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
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
    screen->setupTabs(4001, true, !trackingOnly, trackingOnly ? std::vector<WidgetParams>{} : widgets, std::nullopt);
    screen->setBellState(state != "bell-off");
    QCoreApplication::processEvents();
    QObject::connect(window, &QObject::destroyed, [screen, stack] {});
    return window;
}

const GalleryRegistration registration{
    {"DetailsLive", "DetailsLiveScreen", {"bell-on", "bell-off", "tracking-only", "long-name"}, detailsLive}};

}  // namespace
}  // namespace quorva::gallery
