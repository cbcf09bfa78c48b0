// Gallery entry: the open-bets tab on all sports, filtered with its counter, with its header
// slid away, and with no events.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsDateShortcuts.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono;

// The samples' "now": Thursday 3 December 2026, 10:00 in Paris.
const platform::Date kNow = sys_days{year{2026} / December / 3} + hours(9);

// Builds the sports row with "all sports" in front, selected only when `selected` is empty. An
// empty optional equals no id, so the two kinds of selection exclude each other: chips(100) marks
// Football alone, and an id outside the list would mark nothing.
std::vector<SportFilterUIModel> chips(std::optional<std::int64_t> selected) {
    std::vector<SportFilterUIModel> sports{{SportFilterUIModel::AllSports{}, R::string::openBets::openBetsSportsFilterAll(),
                                            std::string("Sport/ico_allfilter_128"), !selected, ""}};
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> offered{
        {100, "Foot", "Football"}, {600, "Tennis", "Tennis"}, {1100, "Basket", "Basketball"}, {1200, "Rugby", "Rugby"},
        {1300, "Hand", "Handball"}};
    for (const auto& [id, shortName, name] : offered) {
        // The icon name is derived from the id, so 100 gives "Sport/ico_100_128".
        sports.push_back({SportFilterUIModel::Sport{id}, shortName, "Sport/ico_" + std::to_string(id) + "_128",
                          selected == id, name});
    }
    return sports;
}

// States: "allSports", "filtered" (football, two competitions), "collapsed" (scrolled, the
// header out of sight), "empty" (no events: no chip enabled).
QWidget* openBetsTab(const std::string& state) {
    // Switched off before the screen exists, so that the updates below are not pictured halfway
    // through a transition.
    platform::ui::Animations::setEnabled(false);
    // This pointer is local; the copy captured by the `destroyed` connection below keeps the
    // controller alive after the return.
    auto controller = std::make_shared<OpenBetsTabViewController>(nullptr);
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    const bool filtered = state == "filtered";
    const auto sections = state == "empty" ? std::vector<EventsSectionUIModel>{}
                                           : offerSampleSections(filtered ? std::optional<std::int64_t>(100) : std::nullopt);
    controller->updateSportFilters(chips(filtered ? std::optional<std::int64_t>(100) : std::nullopt));
    controller->updateCompetitionsCounter(filtered ? 2 : 0);
    controller->listView()->updateData(sections);
    // The clock is fixed at kNow, so the day labels do not change with the date on which the
    // gallery runs.
    auto days = std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(kNow), "Europe/Paris");
    std::vector<DateSectionHeaderUIModel> headers;
    for (const auto& section : sections) headers.push_back(section.header);
    // The range covers 240 hours, from 3 to 13 December 2026.
    controller->updateDatesShortcut(OpenBetsDateShortcuts(days, "Europe/Paris").map(kNow, kNow + hours(24 * 10), headers, std::nullopt),
                                    true);
    controller->updateArjelFooter(ArjelState::first);
    controller->setFavoriteEventsCount(filtered ? 1 : 0);
    // Pending events go first, then the page's layout, then the controller's own, so that each
    // step works on the sizes left by the one before.
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    if (state == "collapsed") {
        page->show();
        QCoreApplication::processEvents();
        auto* table = controller->listView()->tableView();
        // Laying out at a new offset may change the table's maximum, so the offset is clamped
        // again on each pass. With a maximum of 250 the table stops at 250; if layout then raises
        // it to 600, the next pass reaches 400.
        for (int pass = 0; pass < 4; ++pass) {
            table->setContentOffset(QPointF(0, std::min(400.0, table->maximumContentOffset().y())));
            table->layoutIfNeeded();
        }
    }
    // The screen lives as long as its picture.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

// Every state name but "allSports" is compared as text in openBetsTab(), so both places must
// change together; an unknown name shows the all-sports picture.
const GalleryRegistration registration{{"OpenBets", "OpenBetsTab", {"allSports", "filtered", "collapsed", "empty"}, openBetsTab}};

}  // namespace
}  // namespace quorva::gallery
