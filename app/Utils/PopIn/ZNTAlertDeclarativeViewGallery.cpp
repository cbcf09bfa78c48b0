// Gallery entry: the declarative alert over a screen, one or two buttons, phone and tablet.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/PopIn/ZNTAlertDeclarativeView.h"
#include "app/Utils/Resources/R.h"

#include "platform/concurrency/ManualQueue.h"

namespace quorva::gallery {
namespace {

QWidget* host(const std::string& state, ZNTAlertDeclarativeView::Idiom idiom) {
    auto* host = new QWidget;
    host->setFixedHeight(640);
    // Added before the alert, so the alert is stacked above it.
    addSubview(*host, sampleScreen(nullptr), 0, 0, 0, 0);
    auto isShown = std::make_shared<platform::CurrentValueSubject<bool>>(state != "hidden");
    std::optional<ZNTAlertDeclarativeView::ButtonConfig> secondary;
    if (state == "two-buttons") {
        // With an empty action the button still flips the boolean, and didTap skips the call.
        secondary = ZNTAlertDeclarativeView::ButtonConfig{"Annuler", {}};
    }
    auto queue = std::make_shared<platform::ManualQueue>();
    addSubview(*host,
               new ZNTAlertDeclarativeView(qs(R::string::debug::alertTitle()), qs(R::string::debug::alertMessage()),
                                           {qs(R::string::debug::alertButtonTitle()), {}}, secondary, isShown, queue, idiom),
               0, 0, 0, 0);
    // The alert builds its card in a block on this queue. Without running it here, the picture
    // would show the bare screen.
    queue->runUntilIdle();
    return host;
}

QWidget* phone(const std::string& state) { return host(state, ZNTAlertDeclarativeView::Idiom::phone); }
QWidget* tablet(const std::string& state) { return host(state, ZNTAlertDeclarativeView::Idiom::pad); }

// host compares these names: "hidden" starts the boolean at false and "two-buttons" adds the
// second button. "one-button" matches neither test and gets the shown alert with its primary
// button alone, as a misspelt name would.
const GalleryRegistration phoneRegistration{{"DesignSystem", "AlertDeclarative", {"one-button", "two-buttons", "hidden"}, phone}};
const GalleryRegistration tabletRegistration{{"DesignSystem", "AlertDeclarativeTablet", {"two-buttons"}, tablet, 700}};

}  // namespace
}  // namespace quorva::gallery
