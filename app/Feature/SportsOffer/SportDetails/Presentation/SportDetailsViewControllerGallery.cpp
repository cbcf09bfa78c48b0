// Gallery entry: the sport details page in both modes, a market type chosen and an event open.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace quorva::gallery {
namespace {

const std::vector<MarketTypeDomainModel> kMarketTypes{
    {1, "1N2"}, {2, "Les deux équipes marquent"}, {3, "Plus/Moins de buts"}, {4, "Double chance"},
    {5, "Score exact"}, {6, "Mi-temps"}, {7, "Handicap"}, {8, "Buteur"}, {9, "Corners"}, {10, "Cartons"}, {11, "Tirs"}};

// States: "sport" (all football, the second type chosen), "competition" (Ligue 1, a type
// beyond the ten chosen so that "Plus" is highlighted); both with the first event open;
// "scrolled" (the sport down its list, the chips slid away), "end" (its last rows and the
// regulator notice above the room left for the floating button).
QWidget* sportDetails(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    const bool competition = state == "competition";
    const SportDetailsType detailsType = competition
                                             ? SportDetailsType{CompetUIModel{"Ligue 1", ActualCompetitionId{4}, "Football"}}
                                             : SportDetailsType{SportUIModel{100, "Football", std::nullopt, std::nullopt}};
    auto controller = std::make_shared<SportDetailsViewController>(detailsType);
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    const std::int64_t selected = competition ? 11 : 2;
    controller->updateFilters(ChipFilterUIMapping::filters(kMarketTypes), ChipFilterUIMapping::map(kMarketTypes, selected),
                              selected);
    controller->listView()->updateData(offerSampleSections(100));
    controller->listView()->toggleExpandedEvent(1042);
    controller->displayArjelMessage(ArjelState::first);
    controller->setFavoriteEventsCount(2);
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    auto* table = controller->listView()->tableView();
    // Scrolled as shown on a screen, at the viewport's real size.
    if (state == "scrolled" || state == "end") {
        page->show();
        QCoreApplication::processEvents();
    }
    // Rows measured on the way change the end of the list: settle there.
    const auto scrollTo = [table](double y) {
        for (int pass = 0; pass < 4; ++pass) {
            table->setContentOffset(QPointF(0, std::min(y, table->maximumContentOffset().y())));
            table->layoutIfNeeded();
        }
    };
    if (state == "scrolled") scrollTo(250);
    if (state == "end") scrollTo(100000);
    // The screen lives as long as its picture.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{{"SportsOffer", "SportDetails", {"sport", "competition", "scrolled", "end"}, sportDetails}};

}  // namespace
}  // namespace quorva::gallery
