// Gallery entries: the play grid in its main states, the weight pop-in, and grid rows as the
// other pool-game screens show them (live, resulted, cancelled).
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsQuickPickWeightViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Window.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

// match() wraps over these pairs with a literal 7, so adding or removing a pair means changing
// that divisor too.
const char* const kTeams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"},   {"Rennes", "Nice"},
                                 {"Lens", "Monaco"},    {"Brest", "Reims"},    {"Toulouse", "Metz"},
                                 {"Paris", "Le Havre"}};

// The same id gives the same match on each run, since teams, date and shares come from the id and
// constants alone. Ids start at 1: id 1 takes the first pair, id 7 the last, and id 8 would come
// back to the first.
TombraSportsEventDomainModel match(std::int64_t id, bool withPercentages) {
    TombraSportsEventDomainModel event;
    event.eventId = id;
    event.team1 = kTeams[(id - 1) % 7][0];
    event.team2 = kTeams[(id - 1) % 7][1];
    event.date = platform::Date{} + 24h * 20600 + 20h;
    // The shares add up to 100. Match 1 gets 30 + 7 = 37, 15 + 5 = 20 and the remaining 43. The
    // first stays within 30 to 59 and the second within 15 to 34, so the remainder never falls
    // below 7.
    const std::int64_t home = 30 + (id * 7) % 30;
    const std::int64_t draw = 15 + (id * 5) % 20;
    const std::vector<std::int64_t> shares{home, draw, 100 - home - draw};
    const char* labels[] = {"1", "N", "2"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Without percentages the share is absent rather than 0, so the mapping can tell "no
        // figure" from "nobody chose it".
        event.outcomes.push_back({static_cast<std::int64_t>(i + 1), labels[i],
                                  withPercentages ? std::optional(shares[i]) : std::nullopt});
    }
    return event;
}

// A Tombra Foot 7 draft of `lines` lines; `picked` lines get singles, the first a double too.
TombraSportsDraftDomainModel draft(std::size_t lines, std::size_t picked, bool withPercentages, bool overLimit) {
    // Callers pass at least one line and no more picked lines than lines: the first line becomes
    // the selected one, and the picked lines are counted from the front.
    TombraSportsDraftDomainModel draft;
    draft.grid.type.label = "Tombra Foot 7";
    draft.grid.type.deeplink = "tombrafoot7";
    draft.grid.gridNumber = 1042;
    draft.grid.pactole = "500 000 €";
    draft.grid.pariTypeId = 1;
    draft.grid.validityDate = platform::Date{} + 24h * 20600 + 19h + 45min;
    // The event list is optional, so an empty one has to be created before the loop below can push
    // into it.
    draft.grid.events.emplace();
    for (std::int64_t id = 1; id <= 7; ++id) draft.grid.events->push_back(match(id, withPercentages));
    std::int64_t total = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        TombraSportsDraftBetDomainModel bet;
        bet.id = "line-" + std::to_string(i);
        if (i < picked) {
            for (std::int64_t id = 1; id <= 7; ++id) {
                // Matches 3 and 6 get "N", the others "1", which makes seven singles and a stake
                // of 1 before match 1 is replaced below.
                bet.events.insert_or_assign(id, TombraSportsEventBet::outcomes({id % 3 == 0 ? "N" : "1"}));
            }
            // insert_or_assign replaces the single already stored for match 1. Each picked line
            // therefore ends with a double there, or with a triple on the first line when
            // overLimit is set.
            bet.events.insert_or_assign(1, TombraSportsEventBet::outcomes(overLimit && i == 0 ? std::vector<std::string>{"1", "N", "2"}
                                                                                             : std::vector<std::string>{"1", "2"}));
            if (overLimit && i == 0) {
                bet.events.insert_or_assign(2, TombraSportsEventBet::outcomes({"1", "N", "2"}));
                // The summary is written by hand and must agree with the picks above: two triples,
                // on matches 1 and 2, make 3 x 3 = 9. In the other branch one double makes 2.
                // Changing the picks means changing these figures.
                bet.summary = {true, 0, 2, 9, true, false};
            } else {
                bet.summary = {true, 1, 0, 2, false, true};
            }
            // Unpicked lines add nothing. The "eightLines" state reaches 8 x 2 = 16, "overLimit" 9
            // + 2 = 11.
            total += bet.summary.stake;
        }
        draft.bets.push_back(bet);
    }
    // Among the states of playGrid() only "eightLines" passes this test, so it is the one that
    // shows a line whose last quick pick was weighted.
    if (lines > 1 && picked > 2) draft.bets[2].quickPickMode = TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::oneDouble);
    draft.selectedBetId = draft.bets.front().id;
    draft.summary = {total, picked > 0 && !overLimit, static_cast<std::int64_t>(picked)};
    return draft;
}

// The line's rows once its grid's matches are under way: the second and fourth live with their
// score and clock, the first finished. The pages show them as they do on my grids.
void showMatchesUnderWay(TombraSportsPlayGridUIModel& model, const TombraSportsDraftDomainModel& draft) {
    // A copy, so the draft keeps its matches without results. Indexes are one below the ids:
    // events[0] is match 1, while the scores below are keyed by id.
    auto events = *draft.grid.events;
    events[0].result = TombraSportsMarketResult::outcome("1", "2-0");
    const TombraSportsGridPresentationMapping::Livescores live{
        {2, LivescoreEventDomainModel{LivescoreEventStatus::live, "67'", std::nullopt, "1-1", "N"}},
        {4, LivescoreEventDomainModel{LivescoreEventStatus::live, "MT", std::nullopt, "0-1", "2"}}};
    // Lines are paired by position, so the model must have been mapped from this same draft with
    // its order kept. Only the rows are replaced; summaries and buttons stay as mapped.
    for (std::size_t i = 0; i < model.bets.size(); ++i) {
        model.bets[i].rows = TombraSportsGridPresentationMapping::mapRows(
            draft.bets[i].id, events, draft.bets[i].events, TombraSportsGridRowsContext::pending, draft.grid.type.deeplink, live,
            {platform::Date{} + 24h * 20600 + 21h, "Europe/Paris"});
    }
}

// States: "empty" (one empty line), "partlyPicked" (two lines, one filled), "eightLines",
// "percentages" (players' shares under the outcomes), "overLimit" (a line over its limits),
// "live" (the matches of a played line under way).
QWidget* playGrid(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    auto screen = std::make_shared<TombraSportsPlayGridRootViewController>();
    screen->view();
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // A state name that matches none of these falls through to the last draft, two lines with one
    // picked, which is how "partlyPicked" is reached.
    TombraSportsDraftDomainModel model = state == "empty"        ? draft(1, 0, false, false)
                                         : state == "eightLines"  ? draft(8, 8, false, false)
                                         : state == "percentages" ? draft(1, 1, true, false)
                                         : state == "overLimit"   ? draft(2, 2, false, true)
                                         : state == "live"        ? draft(1, 1, false, false)
                                                                  : draft(2, 1, false, false);
    screen->setTombraSportsNavigationHeader({model.grid.type.label, model.grid.gridNumber, model.grid.pactole});
    auto shown = TombraSportsPlayGridPresentationMapping::map(model);
    // Has to come before update(), which then receives the finished and live rows in its one
    // record. No presenter is set on this screen; the record is built and given by hand.
    if (state == "live") showMatchesUnderWay(shown, model);
    screen->update(shown);
    return window;
}

QWidget* weightPopin(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    // Any state but "twoDoubles" leaves the weight absent, so the pop-in opens with no choice
    // selected. No delegate is set either: a tap moves the selection and reports to nobody.
    const auto weight = state == "twoDoubles" ? std::optional(TombraSportsQuickPickModeWeight::twoDoubles) : std::nullopt;
    presentAlert(*window->rootViewController(), std::make_shared<TombraSportsQuickPickWeightViewController>("line-0", weight),
                 true, true);
    return window;
}

// Rows of one grid as my bets and the results show them: live, won and lost picks, a
// cancelled match; and the open grid's percentages.
QWidget* gridRows(const std::string& state) {
    auto* page = new QWidget;
    TombraSportsGridColors::fill(page, R::color::background_Primary());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 12, 0, 12);
    std::vector<TombraSportsEventDomainModel> events;
    for (std::int64_t id = 1; id <= 5; ++id) events.push_back(match(id, state == "percentages"));
    // Matches 4 and 5 have no entry, so the rows without a pick are on show as well.
    std::map<std::int64_t, TombraSportsEventBet> picks{{1, TombraSportsEventBet::outcomes({"1"})},
                                                       {2, TombraSportsEventBet::outcomes({"N"})},
                                                       {3, TombraSportsEventBet::outcomes({"2", "N"})}};
    auto context = TombraSportsGridRowsContext::open;
    std::optional<TombraSportsGridPresentationMapping::Livescores> live;
    if (state == "myBets") {
        context = TombraSportsGridRowsContext::myBets;
        // Match 1 was picked "1" and ends "1", a won pick; match 2 was picked "N" and ends "2", a
        // lost one. Match 3, the double, is cancelled and match 4 is live.
        events[0].result = TombraSportsMarketResult::outcome("1", "2-0");
        events[1].result = TombraSportsMarketResult::outcome("2", "0-1");
        events[2].status = TombraSportsEventStatusDomainModel::canceled;
        live = TombraSportsGridPresentationMapping::Livescores{
            {4, LivescoreEventDomainModel{LivescoreEventStatus::live, "67'", std::nullopt, "1-0", "1"}}};
    } else if (state == "estimator") {
        context = TombraSportsGridRowsContext::pending;
        // Here the single "1" on match 1 loses to "N", and the cancelled match is the fourth,
        // which has no pick. The live scores stay absent.
        events[0].result = TombraSportsMarketResult::outcome("N", "1-1");
        events[3].status = TombraSportsEventStatusDomainModel::canceled;
    }
    // No line id is given, as these rows belong to no draft line. The clock is 20 hours before the
    // matches' kick-off time.
    const auto rows = TombraSportsGridPresentationMapping::mapRows(std::nullopt, events, picks, context, "tombrafoot7", live,
                                                                   {platform::Date{} + 24h * 20600, "Europe/Paris"});
    auto* shown = new TombraSportsGridRowsView(page);
    shown->configure(rows);
    layout->addWidget(shown);
    layout->addStretch(1);
    page->setFixedSize(390, 300);
    return page;
}

// The names must match the strings compared in playGrid(); a misspelt one would show the
// "partlyPicked" draft without any error.
const GalleryRegistration playGridRegistration{
    {"TombraSports", "PlayGrid", {"empty", "partlyPicked", "eightLines", "percentages", "overLimit", "live"}, playGrid}};
const GalleryRegistration weightRegistration{{"TombraSports", "QuickPickWeight", {"none", "twoDoubles"}, weightPopin}};
const GalleryRegistration rowsRegistration{{"TombraSports", "GridRows", {"percentages", "myBets", "estimator"}, gridRows}};

}  // namespace
}  // namespace quorva::gallery
