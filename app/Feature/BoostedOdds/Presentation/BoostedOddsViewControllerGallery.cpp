// Gallery entry: the boosted-odds tab on all sports and on one sport, with a footer selected,
// with a multi-sport boosted odd, with its chip bar slid away, and empty.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

namespace quorva::gallery {
namespace {

// One boosted odd as written by hand. A sportId of 0 marks the one that spans several sports.
struct Sample {
    std::int64_t marketBonusId;
    std::int64_t sportId;
    std::string sport;
    std::string competition;
    std::string compFlag;
    // Each line holds the match, the pick, its odds as text and the sport of that match, which may
    // differ between the lines of one sample.
    std::vector<std::tuple<std::string, std::string, std::string, std::int64_t>> lines;
    // Nothing computes these figures, so keep them in step with the lines: 1,85 times 2,10 is
    // 3.885, shown as 3,89. The bonus is the gain in whole percent, rounded down: 4,50 over 3,89
    // is about 1.157, hence 15.
    std::string before;
    std::string after;
    std::int64_t bonus;
};

// The list is built on the first call and not at program start, so the string resources it reads
// are not needed while static objects are still being set up.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> all{
        {41, 100, "Football", "Ligue 1", "FR",
         {{"Paris - Marseille", "Paris", "1,85", 100}, {"Lyon - Nice", "Lyon", "2,10", 100}}, "3,89", "4,50", 15},
        {42, 600, "Tennis", "Roland-Garros", "FR", {{"Gauff - Swiatek", "Swiatek", "1,50", 600}}, "1,50", "1,80", 20},
        {43, 0, R::string::boostedOdds::boostedoddsHeaderMultisport(), R::string::boostedOdds::boostedoddsHeaderMulticompet(), "",
         {{"Real Madrid - Barcelone", "Real Madrid", "2,05", 100}, {"Lakers - Celtics", "Celtics", "1,72", 1100}},
         "3,53", "4,25", 20},
        {44, 100, "Football", "Premier League", "GB", {{"Arsenal - Chelsea", "Arsenal", "1,95", 100}}, "1,95", "2,40", 23},
    };
    return all;
}

// Turns samples into sections with the rows header, lines, footer and separator. Market 41 has two
// lines, so its footer is row 3 and its separator row 4.
std::vector<BoostedOddsSection> sections(std::optional<std::int64_t> sport, std::optional<std::int64_t> selected,
                                         bool multiSportFirst) {
    std::vector<Sample> shown;
    for (const auto& sample : samples()) {
        // Compares the sample's own sport, not that of its lines: a filter on 100 keeps 41 and 44
        // and drops 43, although one of its lines has sport 100.
        if (sport && sample.sportId != *sport) continue;
        // With the flag set the order becomes 43, 41, 42, 44; the others keep their sequence.
        if (multiSportFirst && sample.sportId == 0) {
            shown.insert(shown.begin(), sample);
        } else {
            shown.push_back(sample);
        }
    }
    std::vector<BoostedOddsSection> made;
    for (const auto& sample : shown) {
        BoostedOddsSection section{{sample.marketBonusId}, {}};
        section.elements.emplace_back(BoostedOddsOfferHeaderUIModel{
            sample.marketBonusId, sample.sport, sample.competition, sample.compFlag, sample.sportId,
            R::string::boostedOdds::boostedoddsHeaderDescription(sample.marketBonusId, "18/12 21h00"), std::nullopt,
            "Combiné boosté"});
        for (const auto& [match, pronostic, cote, lineSport] : sample.lines) {
            section.elements.emplace_back(BoostedOddsOfferBonusUIModel{sample.marketBonusId, match, pronostic, cote, lineSport});
        }
        // An empty selected never equals an id, so without a selection no footer is marked.
        section.elements.emplace_back(BoostedOddsOfferFooterUIModel{
            sample.marketBonusId, sample.sportId, sample.before, sample.after,
            R::string::boostedOdds::boostedoddsFooterBonus(sample.bonus), selected == sample.marketBonusId,
            {sample.sport, sample.competition, "Combiné boosté", static_cast<std::int64_t>(sample.lines.size())}});
        section.elements.emplace_back(SeparatorUIModel{sample.marketBonusId});
        made.push_back(std::move(section));
    }
    return made;
}

// With no sport given the chip for all sports is the selected one; otherwise the chip with that id
// is, and an id not listed selects none.
std::vector<SportFilterUIModel> chips(std::optional<std::int64_t> selected) {
    std::vector<SportFilterUIModel> sports{{SportFilterUIModel::AllSports{}, R::string::openBets::openBetsSportsFilterAll(),
                                            sportFilterImageName(std::nullopt), !selected, ""}};
    for (const auto& [id, name] : std::vector<std::pair<std::int64_t, std::string>>{{100, "Foot"}, {600, "Tennis"}, {1100, "Basket"}}) {
        sports.push_back({SportFilterUIModel::Sport{id}, name, sportFilterImageName(id), selected == id, name});
    }
    return sports;
}

// States: "allSports", "oneSport" (football), "selectedFooter", "multiSport" (a boosted odd
// across sports first), "collapsed" (scrolled, the chips out of sight), "empty".
QWidget* boostedOddsTab(const std::string& state) {
    // Turned off before the controller is built, so that no picture catches a change halfway.
    platform::ui::Animations::setEnabled(false);
    // There is no presenter, so viewWillAppear loads nothing and the content comes from the calls
    // below. Shared ownership lets the lambda near the end keep the controller for as long as the
    // page exists.
    auto controller = std::make_shared<BoostedOddsViewController>(nullptr);
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    const auto sport = state == "oneSport" ? std::optional<std::int64_t>(100) : std::nullopt;
    controller->updateSports(chips(sport));
    if (state == "empty") {
        controller->showEmptyView({});
    } else {
        controller->updateData(sections(sport, state == "selectedFooter" ? std::optional<std::int64_t>(41) : std::nullopt,
                                        state == "multiSport"));
    }
    controller->updateArjelFooter(ArjelState::first);
    // Delivers the pending layout requests first; the layout is then forced, so the page has its
    // final geometry before it is shown.
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    page->show();
    QCoreApplication::processEvents();
    if (state == "collapsed") {
        auto* table = controller->tableView();
        // Rows start at an estimated height and the chip bar changes the inset as it slides, so
        // the furthest offset can shift after each layout. Repeating the jump lets it settle at
        // 300, or at the end of a shorter list.
        for (int pass = 0; pass < 4; ++pass) {
            table->setContentOffset(QPointF(0, std::min(300.0, table->maximumContentOffset().y())));
            table->layoutIfNeeded();
        }
    }
    // The screen lives as long as its picture.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

// A namespace-scope object, so the entry is registered before main runs. The state names must
// match those compared in boostedOddsTab; one that is not compared there, like allSports, gives
// the plain page with all samples.
const GalleryRegistration registration{
    {"BoostedOdds", "BoostedOddsTab", {"allSports", "oneSport", "selectedFooter", "multiSport", "collapsed", "empty"}, boostedOddsTab}};

}  // namespace
}  // namespace quorva::gallery
