// Gallery entry: the widgets window, each kind on its own and all together, with the large
// widget loading, loaded and failed.
#include "tools/gallery/GalleryRegistry.h"

#include "tools/widgets/WidgetsWindow.h"

#include <QtWidgets/QAbstractButton>

#include <string>
#include <vector>

namespace quorva::gallery {
namespace {

using ZNTWidgetCommon::WidgetKind;

std::vector<widgets::TopEvent> topEvents() {
    return {{4101, "Football", "Ligue 1", "Lyon - Marseille", 1797012000},
            {4102, "Football", "Premier League", "Arsenal - Chelsea", 1797019200},
            {4103, "Tennis", "Open d'Australie", "Sinner J. - Alcaraz C.", 1797024600},
            {4104, "Basketball", "Betclic Élite", "Monaco - ASVEL", 1797030000},
            {4105, "Rugby", "Top 14", "Toulouse - La Rochelle", 1797037200}};
}

// States: "none" (no widget turned on), "small", "medium", "large", "large-loading",
// "large-failed", "large-empty", "all".
QWidget* widgetsWindow(const std::string& state) {
    widgets::WidgetsEnvironment environment;
    auto* window = new widgets::WidgetsWindow(environment);
    // The click goes through the toggle's own handler, so the window reacts as it does to the
    // player. The object name must match the one the window gives its toggles, since findChild
    // returns null for an unknown name. For smallQrCodes it is "quorva.widgets.toggle.small";
    // familyName is found through its argument's namespace.
    const auto turnOn = [window](WidgetKind kind) {
        window->findChild<QAbstractButton*>(
                  QString::fromStdString("quorva.widgets.toggle." + std::string(familyName(kind))))
            ->click();
    };
    if (state == "small" || state == "all") turnOn(WidgetKind::smallQrCodes);
    if (state == "medium" || state == "all") turnOn(WidgetKind::mediumQuickAccess);
    // rfind with position 0 is a prefix test, so "large", "large-loading", "large-failed" and
    // "large-empty" each turn the large widget on.
    if (state.rfind("large", 0) == 0 || state == "all") turnOn(WidgetKind::largeTopEvents);

    widgets::WidgetsWindow::TopEventsState events{widgets::WidgetsWindow::TopEventsState::Phase::loaded, topEvents()};
    // Assigning {} brings back the default phase, loading, and drops the five sample events.
    if (state == "large-loading") events = {};
    // Changes only the phase; the sample events stay in the list.
    if (state == "large-failed") events.phase = widgets::WidgetsWindow::TopEventsState::Phase::failed;
    // Keeps the loaded phase, which sets an empty answer apart from a load still running.
    if (state == "large-empty") events.events.clear();
    window->showContent({3, 12, 2}, events);
    window->setFixedWidth(400);
    // Created without a parent, so the caller has to take ownership.
    return window;
}

// Registered while statics are initialised. The state names must match the strings compared above.
const GalleryRegistration registration{{"Widgets",
                                        "WidgetsWindow",
                                        {"none", "small", "medium", "large", "large-loading", "large-failed",
                                         "large-empty", "all"},
                                        widgetsWindow}};

}  // namespace
}  // namespace quorva::gallery
