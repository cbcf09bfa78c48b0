// Gallery entries: the results page (every grid, filtered, empty), the grid-type pop-up and
// a resulted grid, with reports or cancelled.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterAlertViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

// Ids 1 and 2 have their own values; any other id gives the fifteen-match type.
TombraSportsTypeDomainModel sampleType(std::int64_t id) {
    TombraSportsTypeDomainModel type;
    type.id = id;
    type.label = id == 1 ? "Tombra Foot 7" : id == 2 ? "Tombra Foot 12" : "Tombra Foot 15";
    type.deeplink = id == 1 ? "tombrafoot7" : id == 2 ? "tombrafoot12" : "tombrafoot15";
    type.eventsCount = id == 1 ? 7 : id == 2 ? 12 : 15;
    return type;
}

// Everything varies with `n` alone, so a given number yields the same grid at each run.
TombraSportsGridDomainModel sampleGrid(std::int64_t n, std::int64_t typeId, TombraSportsGridStatusDomainModel status) {
    TombraSportsGridDomainModel grid;
    grid.id = n;
    grid.numtirInterne = 8000 + n;
    grid.gridNumber = 1000 + n;
    grid.type = sampleType(typeId);
    grid.status = status;
    // Counted from a default date and not from the current time, which keeps the displayed dates
    // stable. Grid 1 falls on day 20593 at 19:45, and each following grid a week earlier.
    grid.validityDate = platform::Date{} + 24h * (20600 - 7 * n) + 19h + 45min;
    // Only odd numbers get a jackpot (grid 1 has "100 000 €", grid 2 none), so the jackpot filter
    // has something to leave out.
    if (n % 2 == 1) grid.pactole = std::to_string(n * 100) + " 000 €";
    if (status == TombraSportsGridStatusDomainModel::resulted) {
        // The three lists need one length, or the reports mapping returns no rows. Winners of the
        // first rank go 1, 2, 0 as `n` goes 1, 2, 3.
        grid.gagnantes = std::vector<std::int64_t>{n % 3, 45, 912};
        // Amounts are in cents: grid 1 pays 2500000, or 25000 euros, and grid 2 half of that to
        // each of its two winners. The test on zero avoids dividing by no winners.
        grid.rapports = std::vector<double>{n % 3 == 0 ? 0.0 : 2500000.0 / static_cast<double>(n % 3), 15230.5, 1200};
        grid.pronostics = std::vector<std::int64_t>{7, 6, 5};
        grid.paymentTs = grid.validityDate + 24h * 60;
    }
    return grid;
}

// Serves the results page from memory. It applies the jackpot and type filters but ignores both
// dates.
class SampleResults final : public TombraSportsResultsUseCaseProtocol {
public:
    explicit SampleResults(bool empty) : m_empty(empty) {}
    std::vector<TombraSportsGridDomainModel> getResultedGrids(std::optional<platform::Date>, std::optional<platform::Date>,
                                                              std::optional<bool> hasJackpot,
                                                              std::optional<std::vector<std::int64_t>> types) override {
        if (m_empty) return {};
        std::vector<TombraSportsGridDomainModel> grids;
        // Types rotate with `n`: grids 1 to 5 get types 2, 3, 1, 2, 3. Grid 3 is the cancelled
        // one, and also the only one of type 1.
        for (std::int64_t n = 1; n <= 5; ++n) {
            auto grid = sampleGrid(n, n % 3 + 1, n == 3 ? TombraSportsGridStatusDomainModel::canceled
                                                          : TombraSportsGridStatusDomainModel::resulted);
            // An absent or false flag keeps every grid; only true drops those without a jackpot.
            if (hasJackpot.value_or(false) && !grid.pactole) continue;
            // An absent list and an empty one both mean no restriction on type.
            if (types && !types->empty() && std::find(types->begin(), types->end(), grid.type.id) == types->end()) continue;
            grids.push_back(grid);
        }
        return grids;
    }
    std::vector<TombraSportsTypeDomainModel> getTypes() override {
        return {sampleType(1), sampleType(2), sampleType(3)};
    }

private:
    bool m_empty;
};

// Implements the whole tracking interface with empty bodies, so showing a screen in the gallery
// records nothing.
class QuietTracking final : public TombraSportsTrackingUseCaseProtocol {
public:
    void trackOpenGridsPage() override {}
    void trackPlayGridPage(const std::string&) override {}
    void trackQuickPickWeightPage() override {}
    void trackResultsAndReportsPage() override {}
    void trackResultedGridPage(const std::string&) override {}
    void trackReportEstimatorPage() override {}
    void trackReportEstimatorGridPage(const std::string&, const std::string&) override {}
    void trackGridValidation(const TombraSportsGridValidationTrackingModel&) override {}
    void trackMyBetsResultsPage(const std::string&) override {}
    void trackGridClick(const std::string&) override {}
    void trackValidateClick() override {}
    void trackQuickPickClick(const std::string&) override {}
    void trackEstimateClick(bool, const std::string&) override {}
    void trackPlayThisGridClick(const std::string&) override {}
    void trackStatsPicto(const std::string&) override {}
    void trackResultsFilterClick(const std::string&) override {}
};

// States: "all" (no filter), "filtered" (one type and the jackpot), "empty".
QWidget* results(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    // The presenter is kept in a local variable because the "filtered" state still has to call it
    // after the screen is built.
    auto presenter = std::make_shared<TombraSportsResultsPresenter>(std::make_shared<SampleResults>(state == "empty"),
                                                                    std::make_shared<QuietTracking>());
    auto screen = std::make_shared<TombraSportsResultsViewController>(
        presenter, [] { return std::nullopt; }, [] { return TombraSportsCalendarSelection::Day{}; });
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    screen->view();
    // Filters are applied straight on the presenter, without going through the pop-up. Among the
    // sample grids, types 2 are grids 1 and 4, and only grid 1 has a jackpot too.
    if (state == "filtered") presenter->applyFilters(std::nullopt, std::nullopt, true, std::vector<TombraSportsResultsTypeListUIModel>{{2, "tombra_2"}});
    return window;
}

// States: "some" (one type ticked), "all" (every type ticked).
QWidget* typeFilter(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    const std::vector<TombraSportsResultsTypeListUIModel> types{
        {1, "tombra_1", "Tombra Foot 7"}, {2, "tombra_2", "Tombra Foot 12"}, {3, "tombra_3", "Tombra Foot 15"}};
    // For "some", the ticked list holds only the third type, id 3; for "all", the same list serves
    // as both choices and ticks.
    auto popUp = std::make_shared<TombraSportsTypeFilterAlertViewController>(
        types, state == "all" ? types : std::vector<TombraSportsResultsTypeListUIModel>{types[2]});
    // The pop-up is presented over the window's root controller, which has to exist already as it
    // is dereferenced here.
    presentAlert(*window->rootViewController(), popUp, true, true);
    return window;
}

// Answers any number with the same seven-match grid; only the status given at construction changes
// it.
class SampleResultedGrid final : public TombraSportsResultedGridUseCaseProtocol {
public:
    explicit SampleResultedGrid(TombraSportsGridStatusDomainModel status) : m_status(status) {}
    std::optional<TombraSportsGridDomainModel> getResultedGrid(std::int64_t) override {
        // A cancelled grid comes back without winners, payouts or correct picks, so it has no
        // report rows.
        auto grid = sampleGrid(1, 1, m_status);
        const char* teams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"}, {"Rennes", "Nice"}, {"Lens", "Monaco"},
                                  {"Brest", "Reims"},    {"Toulouse", "Metz"}, {"Paris", "Le Havre"}};
        // The optional list has to be created before the loop can append to it.
        grid.events.emplace();
        // Seven matches, to agree with the events count of type 1. Ids start at 1, hence the shift
        // by one when reading the team table.
        for (std::int64_t id = 1; id <= 7; ++id) {
            TombraSportsEventDomainModel event;
            event.id = id;
            event.eventId = id;
            event.team1 = teams[id - 1][0];
            event.team2 = teams[id - 1][1];
            event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
            // Matches are marked as resulted in both states, even when the grid itself is
            // cancelled.
            event.status = TombraSportsEventStatusDomainModel::resulted;
            // Results cycle through the three outcomes: match 1 is "1" with 2-0, match 2 is "2"
            // with 0-1, match 3 is "N" with 1-1, then again from match 4. The label and the score
            // use the same remainder, so they agree.
            event.result = TombraSportsMarketResult::outcome(id % 3 == 0 ? "N" : id % 3 == 1 ? "1" : "2",
                                                             id % 3 == 0 ? "1-1" : id % 3 == 1 ? "2-0" : "0-1");
            grid.events->push_back(event);
        }
        return grid;
    }

private:
    TombraSportsGridStatusDomainModel m_status;
};

// States: "resulted" (reports and payment limit), "canceled".
QWidget* resultedGrid(const std::string& state) {
    auto* window = sampleWindow(390, 1100);
    const auto status = state == "canceled" ? TombraSportsGridStatusDomainModel::canceled : TombraSportsGridStatusDomainModel::resulted;
    // 8001 is the internal number sampleGrid gives to grid 1, though the sample use case doesn't
    // look at it.
    auto screen = std::make_shared<TombraSportsResultedGridViewController>(8001);
    // Set before the screen goes into the window, so that its first appearance finds a presenter
    // and loads the grid.
    screen->setPresenter(std::make_shared<TombraSportsResultedGridPresenter>(std::make_shared<SampleResultedGrid>(status),
                                                                             std::make_shared<QuietTracking>()));
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    return window;
}

// Namespace-scope objects, constructed during static initialisation. The state names must match
// the strings the builders compare: "all" here is simply what remains when a state is neither
// "filtered" nor "empty", so a misspelt name would show the unfiltered page.
const GalleryRegistration resultsRegistration{{"TombraSports", "Results", {"all", "filtered", "empty"}, results}};
const GalleryRegistration typeFilterRegistration{{"TombraSports", "TypeFilter", {"some", "all"}, typeFilter}};
// Here only "canceled" is compared, and any other state gives the resulted grid.
const GalleryRegistration resultedGridRegistration{{"TombraSports", "ResultedGrid", {"resulted", "canceled"}, resultedGrid}};

}  // namespace
}  // namespace quorva::gallery
