// Gallery entry: the sport chips of the filter bars, selected and not.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"

#include "designsystem/ZNTImages.h"
#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

// Fills a chip directly from a model, without a collection view. Without a sport id the model
// keeps its default type, AllSports, and takes the matching picture.
SportFilterCollectionViewCell* chip(const char* title, std::optional<std::int64_t> sportId, bool selected) {
    auto* cell = new SportFilterCollectionViewCell;
    SportFilterUIModel model;
    if (sportId) model.type = SportFilterUIModel::Sport{*sportId};
    model.title = title;
    model.fullName = title;
    model.image = sportId ? ZNTDesignSystem::ZNTImages::sportIconName(*sportId) : "Sport/ico_allfilter_128";
    model.isSelected = selected;
    // A new cell does not show this title yet, so configure() sets the rings at once instead of
    // fading them.
    cell->configure(model);
    cell->setFixedSize(cell->sizeHint());
    return cell;
}

// States: "all-selected" (as a bar opens), "sport-selected" (football chosen).
QWidget* sportChips(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    // Exactly one of the first two chips is selected: a state other than "all-selected" selects
    // Football.
    const bool all = state == "all-selected";
    auto* page = new GalleryPage("Filtre des sports");
    page->setFixedWidth(390);
    page->addWidget(row({chip("Tous", std::nullopt, all), chip("Football", 100, !all), chip("Tennis", 600, false),
                         chip("Basketball", 1100, false), chip("Rugby", 1200, false)},
                        4));
    return page;
}

// The state names are matched as text in sportChips(): renaming "all-selected" only here would
// make that state show Football selected.
const GalleryRegistration registration{
    {"SportFilter", "SportFilterCollectionViewCell", {"all-selected", "sport-selected"}, sportChips}};

}  // namespace
}  // namespace quorva::gallery
