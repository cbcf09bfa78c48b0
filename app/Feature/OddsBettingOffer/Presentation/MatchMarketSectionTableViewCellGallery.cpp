// Gallery entry: the market-type header rows of the match screen, drawn by the match table's
// registry as the screen would dequeue them.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

// States: "all" (plain, favourite, with and without explanation, new, long title).
QWidget* marketSectionHeaders(const std::string&) {
    // Switched off before the first cell is made, so no row is built with animations on.
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("En-têtes de type de marché");
    // Only a source of cells: it stays hidden, and as a child of the page it is deleted with it.
    auto* table = new platform::ui::TableView(platform::ui::TableViewStyle::plain, page);
    table->hide();
    OfferCellsHelper::registerCells(*table, true);
    const auto add = [&](const QString& caption, const MarketSectionHeaderUIModel& model) {
        auto* cell = dynamic_cast<MatchMarketSectionTableViewCell*>(
            table->dequeueReusableCell(R::reuseIdentifierOf(R::nib::matchMarketSectionTableViewCell()), {0, 0}));
        cell->configure(model);
        // Taken out of the table before it is shown on the page. QWidget::setParent() hides the
        // widget it moves, hence the show() below.
        cell->setParent(nullptr);
        cell->setFixedSize(358, 46);
        cell->show();
        page->addSection(caption);
        page->addWidget(cell);
    };
    const std::string explanation = "Pariez sur le nombre de buts marqués pendant le temps réglementaire.";
    // The last two values are the new flag, then the favourite flag: "Favori" passes false, true
    // and "Nouveau" passes true, false.
    add("Avec explication", {"Nombre de buts", 1, 11, explanation, false, false});
    add("Favori", {"Résultat du match", 2, 1, explanation, false, true});
    add("Sans explication", {"Mi-temps / Fin de match", 3, 12, std::nullopt, false, false});
    add("Nouveau", {"Buteur", 4, 31, explanation, true, false});
    add("Nouveau et favori, sans explication", {"Handicap", 5, 6, std::nullopt, true, true});
    // Too long for one line beside the button and the switch at this fixed width, so it exercises
    // the title's wrapping.
    add("Titre long", {"Les deux équipes marquent et plus de 2,5 buts dans le match", 6, 40, explanation, false, false});
    return page;
}

// "all" is the one state listed, and the page function ignores its state argument, so it draws the
// same rows whatever it is given.
const GalleryRegistration headers{{"OddsBettingOffer", "MatchMarketSectionHeaders", {"all"}, marketSectionHeaders}};

}  // namespace
}  // namespace quorva::gallery
