// Gallery entry: the show-more button of the event lists, collapsed and expanded.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Buttons/MoreEventsButton.h"

namespace quorva::gallery {
namespace {

// States: "collapsed" (a new button), "expanded".
QWidget* moreEvents(const std::string& state) {
    auto* page = new GalleryPage("Voir plus");
    auto* button = new MoreEventsButton;
    if (state == "expanded") button->update(true);
    button->setFixedWidth(358);
    page->addWidget(button);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "MoreEventsButton", {"collapsed", "expanded"}, moreEvents}};

}  // namespace
}  // namespace quorva::gallery
