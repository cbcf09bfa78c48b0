// Gallery entries: a validated pool-game slip in my bets, in each grid status and with a live
// score.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;
using Status = TombraSportsGridStatusDomainModel;

// Read at index id - 1 for match ids 1 to 7, so the number of pairs must follow the events loop in
// slipOf.
const char* const kTeams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"}, {"Rennes", "Nice"}, {"Lens", "Monaco"},
                                 {"Brest", "Reims"},    {"Toulouse", "Metz"}, {"Paris", "Le Havre"}};

// Builds the sample slip for one state name. "live" is an open grid with scores added at the end;
// "resulted", "resultedNoReports" and any unknown name end up as resulted.
TombraSportsValidatedBetSlipDomainModel slipOf(const std::string& state) {
    const Status status = state == "open" || state == "live" ? Status::open
                          : state == "pending"                ? Status::pending
                          : state == "canceled"               ? Status::canceled
                                                              : Status::resulted;
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = "slip-1";
    auto& grid = slip.grid;
    grid.status = status;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.type.eventsCount = 7;
    grid.gridNumber = 1042;
    grid.pactole = "500 000 €";
    // A fixed moment, ten days after the clock given in myBets (day 20600 against day 20590), so
    // the sample does not depend on the day it is shown.
    grid.validityDate = platform::Date{} + 24h * 20600 + 19h + 45min;
    // The events are optional: the list must exist before the loop appends to it.
    grid.events.emplace();
    const char* labels[] = {"1", "N", "2"};
    for (std::int64_t id = 1; id <= 7; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = kTeams[id - 1][0];
        event.team2 = kTeams[id - 1][1];
        for (std::int64_t i = 0; i < 3; ++i) event.outcomes.push_back({i + 1, labels[i], std::nullopt});
        // A pending grid has results for its first three matches only, a resulted one for all
        // seven.
        if (status == Status::resulted || (status == Status::pending && id <= 3)) {
            // Match 4 is the cancelled one, so it shows up in the resulted states only. The others
            // cycle through the labels: match 1 gets "N", match 2 gets "2", match 3 gets "1".
            event.result = id == 4 ? TombraSportsMarketResult::canceled()
                                   : TombraSportsMarketResult::outcome(labels[id % 3], std::to_string(id % 3) + " - 1");
        }
        if (status == Status::canceled) event.status = TombraSportsEventStatusDomainModel::canceled;
        grid.events->push_back(event);
    }
    // "resultedNoReports" has the same status but skips this block, which leaves the reports and
    // the payment date unset.
    if (state == "resulted") {
        grid.gagnantes = std::vector<std::int64_t>{2, 154, 3021};
        grid.rapports = std::vector<double>{25000000, 41250, 1};
        grid.pronostics = std::vector<std::int64_t>{7, 6, 5};
        grid.paymentTs = grid.validityDate + 24h * 60;
    }
    for (int line = 0; line < 2; ++line) {
        TombraSportsBetSlipBetDomainModel bet;
        bet.id = "line-" + std::to_string(line);
        for (std::int64_t id = 1; id <= 7; ++id) {
            bet.events[id] = id <= line + 1 ? TombraSportsEventBet::outcomes({"1", "N"})
                                            : TombraSportsEventBet::outcomes({labels[(id + line) % 3]});
        }
        slip.tombraBets.push_back(bet);
    }
    if (state == "live") {
        // Keyed by event id. Five matches have no entry, so the sample mixes matches with and
        // without a score.
        slip.livescores = std::map<std::int64_t, LivescoreEventDomainModel>{
            {1, {LivescoreEventStatus::live, "67'", std::nullopt, "2 - 1", "1"}},
            {2, {LivescoreEventStatus::finished, std::nullopt, "0 - 0", std::nullopt, "N"}}};
    }
    return slip;
}

// States: "open", "live" (open, a match live and one finished), "pending", "canceled",
// "resulted" (reports and payment date), "resultedNoReports".
QWidget* myBets(const std::string& state) {
    auto* window = sampleWindow(390, 1100);
    // No live source is involved: the first argument is null, and the mapped model is handed to
    // the screen directly below.
    auto screen = std::make_shared<TombraSportsMyBetsRootViewController>(nullptr, "slip-1");
    screen->view();
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // The clock and time zone are fixed too, so texts that depend on them do not vary with the
    // machine.
    const auto model = TombraSportsMyBetsPresentationMapping::map(
        slipOf(state), {platform::Date{} + 24h * 20590, "Europe/Paris"});
    screen->setTombraSportsNavigationHeader({model.tombraType, model.gridNumber, model.pactole});
    screen->display(model);
    return window;
}

// These names are passed to myBets as they stand and must match the strings slipOf compares; a
// misspelt one would quietly show a resulted grid.
const GalleryRegistration registration{
    {"TombraSports", "PoolMyBets", {"open", "live", "pending", "canceled", "resulted", "resultedNoReports"}, myBets}};

}  // namespace
}  // namespace quorva::gallery
