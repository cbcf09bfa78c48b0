// Gallery entry: the filter toggles of the pool-game results, unselected and selected.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Buttons/FilterButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva::gallery {
namespace {

// Makes one toggle with a separate icon for the selected state, both requested at 16 by 16. It is
// returned without a parent, so the caller has to put it in a widget that owns it.
FilterButton* filter(const QString& title, const ImageResource& icon, const ImageResource& selectedIcon, bool selected) {
    auto* button = new FilterButton;
    button->setTitle(title);
    button->setImage(ResourceLookup::image(icon, QSize(16, 16)));
    button->setImage(ResourceLookup::image(selectedIcon, QSize(16, 16)), ControlState::selected);
    button->setFixedSize(110, 36);
    button->setSelected(selected);
    return button;
}

// States: "unselected" (all three filters off), "selected" (date and jackpot on).
QWidget* filters(const std::string& state) {
    auto* page = new GalleryPage("Boutons de filtre");
    // A name other than "selected" gives the off look, so an unknown state shows the same page as
    // "unselected".
    const bool on = state == "selected";
    // The middle toggle stays off in both states, so the selected page shows the two looks side by
    // side.
    page->addWidget(row({filter("Date", R::image::tombraSportsFiltersCalendarUnselected(),
                                R::image::tombraSportsFiltersCalendarSelected(), on),
                         filter("Type", R::image::tombraSportsFiltersStarUnselected(),
                                R::image::tombraSportsFiltersStarSelected(), false),
                         filter("Jackpot", R::image::tombraSportsFiltersCupUnselected(),
                                R::image::tombraSportsFiltersCupSelected(), on)},
                        12));
    return page;
}

// Constructed during static initialisation, with no call from this code. "selected" must match the
// string compared in filters().
const GalleryRegistration registration{{"DesignSystem", "FilterButton", {"unselected", "selected"}, filters}};

}  // namespace
}  // namespace quorva::gallery
