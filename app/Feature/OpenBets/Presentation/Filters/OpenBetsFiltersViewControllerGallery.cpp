// Gallery entry: the competitions filter sheet with the favourites and football expanded,
// tennis folded.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewController.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

namespace quorva::gallery {
namespace {

// Makes a sample competition from the four values that differ between the entries; the remaining
// fields are the same for all of them.
CompetDomainModel compet(CompetitionId id, const std::string& name, const std::string& flag, std::int64_t sportId) {
    return {std::move(id), name, 0, flag, {sportId, "", ""}, false};
}

// State "sportExpanded": Ligue 1 checked (in its sport and among the favourites), tennis folded.
QWidget* competitionsFilter(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    // Competitions 1001 and 6001 each stand in two sections, under the favourites and under their
    // own sport. The group entry names 1004 too, which has no row of its own here.
    const std::vector<SportCompetDomainModel> sports{
        {0, "Mes compétitions", "Mes compétitions",
         {compet(ActualCompetitionId{1001}, "Ligue 1", "fr", 100), compet(ActualCompetitionId{6001}, "ATP Paris", "fr", 600)}},
        {100, "Football", "Foot",
         {compet(TopFootCompetitionId{{1001, 1003, 1004}}, "Top européen", "eu", 100),
          compet(ActualCompetitionId{1001}, "Ligue 1", "fr", 100), compet(ActualCompetitionId{1002}, "Ligue 2", "fr", 100),
          compet(ActualCompetitionId{1003}, "Premier League", "gb", 100)}},
        {600, "Tennis", "Tennis", {compet(ActualCompetitionId{6001}, "ATP Paris", "fr", 600)}},
    };
    // The check is made through the same rule a tap uses, so the picture shows the state that rule
    // gives and not flags set by hand.
    const auto filters = selectCompetition(makeSportCompetitionFilters(sports, std::nullopt), ActualCompetitionId{1001}, 100);
    auto controller = std::make_shared<OpenBetsFiltersViewController>();
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    // No presenter is attached, so display is called directly. The ids go in twice: once for the
    // section headers' state and once for the rows, which rebuildRows decides from its own list.
    // Sport 600 is in neither and stays folded.
    controller->display(OpenBetsFiltersPresenter::sections(filters, std::vector<std::int64_t>{0, 100}),
                        std::vector<std::int64_t>{0, 100}, filters);
    // Pending events are delivered before the layout is activated, so the new rows have their
    // final places when the page is returned.
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    // The lambda holds the controller until the page is destroyed; the rows' handlers and the
    // headers' delegate point to it.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{{"OpenBets", "OpenBetsFilters", {"sportExpanded"}, competitionsFilter}};

}  // namespace
}  // namespace quorva::gallery
