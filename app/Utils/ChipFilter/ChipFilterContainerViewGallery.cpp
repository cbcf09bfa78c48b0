// Gallery entry: the chip bar above a list, in the states a list screen puts it in.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"

#include "platform/ui/Animations.h"

#include <QtWidgets/QBoxLayout>

#include <memory>
#include <vector>

namespace quorva::gallery {
namespace {

std::vector<ChipFilterUIModel> sports(const std::string& selectedId) {
    std::vector<ChipFilterUIModel> chips;
    for (const auto& [label, id] : std::vector<std::pair<std::string, std::string>>{
             {"Tous", "all"}, {"Football", "100"}, {"Tennis", "600"}, {"Basketball", "1100"}, {"Rugby", "1200"},
             {"Handball", "1900"}, {"Volley-ball", "2100"}, {"Hockey sur glace", "2200"}}) {
        chips.push_back({label, id, id == selectedId ? ChipFilterStyle::selected : ChipFilterStyle::plain});
    }
    chips.push_back({"Voir plus", "more", ChipFilterStyle::link});
    return chips;
}

// States: "first-selected" (the list as it opens), "scrolled-to-selected" (a chip far right
// chosen and brought to the middle), "empty" (no filter to offer).
QWidget* chipBar(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Barre de filtres");
    page->setFixedWidth(390);
    std::vector<ChipFilterUIModel> chips;
    if (state == "first-selected") {
        chips = sports("all");
    } else if (state == "scrolled-to-selected") {
        chips = sports("2100");
    }
    auto model = std::make_shared<ChipFilterContainerViewModel>(chips);
    auto* bar = new ChipFilterContainerView(model);
    page->addWidget(bar);
    if (state == "scrolled-to-selected") {
        // The bar scrolls by its laid-out width, known once shown.
        page->show();
        model->setChipFilterToScroll(chips[6]);
    }
    return page;
}

const GalleryRegistration registration{
    {"DesignSystem", "ChipFilterContainer", {"first-selected", "scrolled-to-selected", "empty"}, chipBar}};

}  // namespace
}  // namespace quorva::gallery
