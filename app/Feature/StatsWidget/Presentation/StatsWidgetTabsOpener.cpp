/*
 * Resolves a presenter, asks it for the event's widgets and, when there are some, shares that same
 * presenter with the tabs screen it presents full screen; a presenter that can't be resolved and
 * an empty list end in the same alert.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsOpener.h"

#include "app/Feature/StatsWidget/Presentation/StatsWidgetPageBuilder.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

void StatsWidgetTabsOpener::showStatsWidgets(platform::ui::ViewController* host, std::int64_t eventId,
                                             const std::optional<std::string>& tombraSportType) {
    // Without a host there is nothing to present over, so not even the alert is tried.
    if (!host) return;
    const auto presenter = ServiceLocator::resolve<StatsWidgetTabsPresenter>();
    if (!presenter) return showNoWidgetAlert(host);
    auto widgets = presenter->widgets(eventId, tombraSportType);
    if (widgets.empty()) return showNoWidgetAlert(host);
    auto screen = std::make_shared<StatsWidgetTabsViewController>(presenter, eventId, std::move(widgets));
    // Set before the screen is wrapped and presented, because the screen puts its tabs together as
    // soon as its view loads.
    screen->setStatsPageFactory([](const WidgetParams& widget) { return StatsWidgetPageBuilder::make(widget); });
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    host->present(navigation, true);
}

void StatsWidgetTabsOpener::showNoWidgetAlert(platform::ui::ViewController* host) {
    if (!host) return;
    showErrorAlert(*host, QString::fromStdString(R::string::statsWidget::errorNoWidgetTitle()),
                   QString::fromStdString(R::string::statsWidget::errorNoWidgetMessage()),
                   QString::fromStdString(R::string::statsWidget::errorNoWidgetButton()));
}

}  // namespace quorva
