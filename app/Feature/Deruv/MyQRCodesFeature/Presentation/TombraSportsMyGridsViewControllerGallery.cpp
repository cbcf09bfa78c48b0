// Gallery entries: the grids of a stored pool-game slip, one line or three with a cancelled match.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresentationMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

// One row per match, read at index id - 1 by grid(), so the table needs at least as many rows as
// that loop has matches.
const char* const kTeams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"}, {"Rennes", "Nice"}, {"Lens", "Monaco"},
                                 {"Brest", "Reims"},    {"Toulouse", "Metz"}, {"Paris", "Le Havre"}};

// Seven matches with ids 1 to 7, the same numbers line() uses as keys for the chosen outcomes.
TombraSportsGridDomainModel grid(bool withCanceled) {
    TombraSportsGridDomainModel grid;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.gridNumber = 1042;
    grid.pactole = "500 000 €";
    // A fixed moment, not the current time, so the sample looks the same on every run.
    grid.validityDate = platform::Date{} + 24h * 20600 + 19h + 45min;
    // The list is optional; emplace() makes it an empty one for push_back to fill.
    grid.events.emplace();
    for (std::int64_t id = 1; id <= 7; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = kTeams[id - 1][0];
        event.team2 = kTeams[id - 1][1];
        const char* labels[] = {"1", "N", "2"};
        for (std::int64_t i = 0; i < 3; ++i) event.outcomes.push_back({i + 1, labels[i], std::nullopt});
        if (withCanceled && id == 4) event.status = TombraSportsEventStatusDomainModel::canceled;
        grid.events->push_back(event);
    }
    return grid;
}

// The first `doubles` matches get two outcomes and the others one. The cancelled case is tested
// first, so it wins for match 4. With doubles = 2 and a cancelled match: 1 and 2 get "1" and "N",
// 3 gets "2", 4 is cancelled, 5 gets "1", 6 gets "2" and 7 gets "1".
TombraSportsBetSlipBetDomainModel line(std::string id, std::int64_t doubles, bool withCanceled) {
    TombraSportsBetSlipBetDomainModel bet{std::move(id), platform::Date{}, std::nullopt, {}, {}};
    for (std::int64_t match = 1; match <= 7; ++match) {
        if (withCanceled && match == 4) {
            bet.events.insert_or_assign(match, TombraSportsEventBet::canceled());
        } else if (match <= doubles) {
            bet.events.insert_or_assign(match, TombraSportsEventBet::outcomes({"1", "N"}));
        } else {
            bet.events.insert_or_assign(match, TombraSportsEventBet::outcomes({match % 3 == 0 ? "2" : "1"}));
        }
    }
    // Each double multiplies the combinations by two: 0, 1 and 2 doubles give 1, 2 and 4. The
    // 64-bit one keeps the shift in the type of the field.
    bet.summary = {doubles, 0, std::int64_t{1} << doubles};
    return bet;
}

// States: "oneLine"; "threeLines", whose fourth match was cancelled after the code was made.
QWidget* myGrids(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    // No presenter: the sample data is handed to the screen directly below.
    auto screen = std::make_shared<TombraSportsMyGridsViewController>(nullptr, "slip-1");
    // Asked for before display(), which only keeps its data while the view is not loaded.
    screen->view();
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // Every other state gives the single line.
    const bool three = state == "threeLines";
    std::vector<TombraSportsBetSlipBetDomainModel> bets{line("line-0", 0, three)};
    if (three) {
        bets.push_back(line("line-1", 1, true));
        bets.push_back(line("line-2", 2, true));
    }
    // The slip's total is the sum over its lines: 1 for one line, 1 + 2 + 4 = 7 for three.
    std::int64_t total = 0;
    for (const auto& bet : bets) total += bet.summary.stake;
    const TombraSportsBetSlipDomainModel slip("slip-1", platform::Date{}, std::nullopt, std::nullopt, platform::Date{}, 8001,
                                              bets, {total}, grid(three));
    const auto data = TombraSportsMyGridsPresentationMapping::map(slip);
    screen->setTombraSportsNavigationHeader({data.tombraType, data.gridNumber, data.pactole});
    screen->display(data);
    return window;
}

// Registers when the program starts, as a namespace-scope object. The state names must match the
// string compared in myGrids(), or the entry shows one line.
const GalleryRegistration registration{{"TombraSports", "MyGrids", {"oneLine", "threeLines"}, myGrids}};

}  // namespace
}  // namespace quorva::gallery
