// Gallery entries: the estimator's grid before and after an estimate, its list, the report
// table alone, and the results' calendar filter.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

// Builds the sample grid that the entries below share, returned by value so a caller can change
// its copy freely. The texts and numbers are constants; the status decides whether results are
// filled in.
TombraSportsGridDomainModel grid(TombraSportsGridStatusDomainModel status) {
    TombraSportsGridDomainModel grid;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.type.id = 1;
    grid.gridNumber = 1042;
    grid.pactole = "500 000 €";
    grid.status = status;
    grid.validityDate = platform::Date{} + 24h * 20600 + 19h + 45min;
    const char* teams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"}, {"Rennes", "Nice"}, {"Lens", "Monaco"},
                              {"Brest", "Reims"},    {"Toulouse", "Metz"}, {"Paris", "Le Havre"}};
    // events is optional: emplace gives it an empty list, which the loop needs before it can push
    // into it.
    grid.events.emplace();
    // Identifiers run from 1 to 7 and index the seven rows of teams as id - 1, so the bound and
    // the table have to change together.
    for (std::int64_t id = 1; id <= 7; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = teams[id - 1][0];
        event.team2 = teams[id - 1][1];
        const std::int64_t home = 30 + (id * 7) % 30;
        const std::int64_t draw = 15 + (id * 5) % 20;
        // The three shares add up to 100 because the third is what the first two leave. Match 1
        // gets 30 + 7 = 37 and 15 + 5 = 20, leaving 43; match 7 gets 49 and 30, leaving 21. The
        // first two cannot pass 59 + 34 = 93, so the third stays positive.
        event.outcomes = {{1, "1", home}, {2, "N", draw}, {3, "2", 100 - home - draw}};
        // Pending and resulted grids both get results on matches 1 to 3: a 1-1 draw for match 2, a
        // 2-0 home win for the other two. Matches 4 to 7 keep no result.
        if (status != TombraSportsGridStatusDomainModel::open && id <= 3) {
            event.result = TombraSportsMarketResult::outcome(id == 2 ? "N" : "1", id == 2 ? "1-1" : "2-0");
        }
        grid.events->push_back(event);
    }
    return grid;
}

// States: "open" (a few picks), "pending" (results known on three matches), "estimated"
// (every match picked and the ranks estimated).
QWidget* estimGrid(const std::string& state) {
    auto* window = sampleWindow(390, 1100);
    // Only "pending" changes the status, so "estimated" is an open grid too and differs from
    // "open" by its picks and its ranks.
    const auto status = state == "pending" ? TombraSportsGridStatusDomainModel::pending : TombraSportsGridStatusDomainModel::open;
    const auto shown = grid(status);
    std::map<std::int64_t, TombraSportsEventBet> picks;
    const std::int64_t picked = state == "estimated" ? 7 : 3;
    // Odd matches pick "1" and even ones "2". On the pending grid this gives both cases beside the
    // known results: matches 1 and 3 are right, match 2 is wrong since its result is "N".
    for (std::int64_t id = 1; id <= picked; ++id) picks.emplace(id, TombraSportsEventBet::outcomes({id % 2 ? "1" : "2"}));
    auto screen = std::make_shared<TombraSportsReportEstimGridViewController>(shown.numtirInterne);
    // Called for its effect, with the result dropped, ahead of the setters that fill the screen.
    screen->view();
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    // From here the screen is filled by hand through its setters, with no presenter behind it, so
    // the header, rows and button have to be kept consistent with one another here.
    screen->setTombraSportsNavigationHeader({shown.type.label, shown.gridNumber, shown.pactole});
    const bool open = status == TombraSportsGridStatusDomainModel::open;
    screen->setHeader(open ? R::string::tombraSports::tombrasportsReportEstimatorOpenTitle()
                           : R::string::tombraSports::tombrasportsReportEstimatorPendingTitle(),
                      R::string::tombraSports::tombrasportsGridValidityEnd("05/05 19h45"));
    screen->showDraft({TombraSportsGridPresentationMapping::mapRows(std::nullopt, shown.events, picks,
                                                                    open ? TombraSportsGridRowsContext::open
                                                                         : TombraSportsGridRowsContext::pending,
                                                                    "tombrafoot7", std::nullopt, {}),
                       picked == 7});
    // The three states give different arguments: "open" passes false, false, 48; "estimated"
    // false, true, 48; "pending" true, false, 0.
    screen->setPlayButton(!open, picked == 7, open ? 48 : 0);
    if (state == "estimated") {
        // The rows go from 7 out of 7 down to 4 out of 7. The last one leaves its two final values
        // empty, so the table is also seen with a rank that lacks them.
        screen->showReports(TombraSportsReportEstimGridPresenter::reports(
            {{7, 7, 12, 41666.5}, {6, 7, 240, 520.75}, {5, 7, 3100, 12.4}, {4, 7, std::nullopt, std::nullopt}}));
    }
    return window;
}

// Answers the estimator's presenter from memory, with one open and one pending grid, or with
// nothing in either list when built as empty.
class SampleEstimatorGrids final : public TombraSportsReportEstimatorUseCaseProtocol {
public:
    explicit SampleEstimatorGrids(bool empty) : m_empty(empty) {}
    std::vector<TombraSportsGridDomainModel> getOpenGrids() override {
        if (m_empty) return {};
        return {grid(TombraSportsGridStatusDomainModel::open)};
    }
    std::vector<TombraSportsGridDomainModel> getPendingGrids() override {
        if (m_empty) return {};
        auto pending = grid(TombraSportsGridStatusDomainModel::pending);
        // The pending grid drops its pactole, so the list shows one grid with that value and one
        // without.
        pending.pactole.reset();
        return {pending};
    }

private:
    bool m_empty;
};

// Every tracking call does nothing, which lets the real presenter run in the gallery without
// recording page views or clicks.
class SilentTracking final : public TombraSportsTrackingUseCaseProtocol {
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

// Unlike the grid entry above, this one runs the real presenter over sample data, so the list
// comes from the presenter's own logic. Any state but "empty" gives the filled list.
QWidget* estimatorList(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    auto presenter = std::make_shared<TombraSportsReportEstimatorPresenter>(
        std::make_shared<SampleEstimatorGrids>(state == "empty"), std::make_shared<SilentTracking>());
    auto screen = std::make_shared<TombraSportsReportEstimatorViewController>(presenter);
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    return window;
}

// States: "two" (two ranks), "six" (a resulted grid paying six ranks: four lines shown).
QWidget* reportsTable(const std::string& state) {
    auto* page = new GalleryPage("Rapports");
    auto resulted = grid(TombraSportsGridStatusDomainModel::resulted);
    if (state == "two") {
        // The three vectors run in parallel: one index is one rank. Here index 1 reads 154, 152050
        // and 6, while index 0 has zeros for its first two values. Keep their lengths equal when
        // adding a rank.
        resulted.gagnantes = std::vector<std::int64_t>{0, 154};
        resulted.rapports = std::vector<double>{0, 152050};
        resulted.pronostics = std::vector<std::int64_t>{7, 6};
    } else {
        resulted.gagnantes = std::vector<std::int64_t>{2, 154, 3021, 18250, 64000, 120000};
        resulted.rapports = std::vector<double>{12500000, 152050, 1200, 150, 1, 0};
        resulted.pronostics = std::vector<std::int64_t>{7, 6, 5, 4, 3, 2};
    }
    auto* table = new TombraSportsReportsView;
    table->configure(TombraSportsReportsMapping::reports(resulted));
    // The width is set by hand so the table does not stretch with the page; 358 is 32 less than
    // the 390 of the window entries.
    table->setFixedWidth(358);
    page->addWidget(table);
    return page;
}

// States: "day" (one day chosen), "span" (a span of a week).
QWidget* calendar(const std::string& state) {
    using namespace std::chrono;
    auto* window = sampleWindow(390, 844);
    // The selectable days run from 10 February to 20 March 2026, 39 days with both ends, so the
    // calendar crosses a month boundary. The days chosen below lie inside this range.
    const sys_days first = sys_days(year(2026) / February / 10);
    const sys_days last = sys_days(year(2026) / March / 20);
    auto view = std::make_shared<TombraSportsCalendarView>(std::pair(first, last), last);
    if (state == "day") view->selection().tap(sys_days(year(2026) / March / 12));
    // A span is set in one call with both ends, 5 and 12 March, where the single day goes through
    // tap as a player's touch would. Both happen before the view is presented.
    if (state == "span") view->selection().preselect(sys_days(year(2026) / March / 5), sys_days(year(2026) / March / 12));
    // The root view controller is dereferenced unchecked and is not set in this function, so
    // sampleWindow has to supply one.
    presentAlert(*window->rootViewController(), view, true, true);
    return window;
}

// These four objects are built during static initialization. The state names listed here are the
// strings the builders compare, so rename them in both places: an unmatched name silently gets the
// builder's fallback state, or for the calendar no selection.
const GalleryRegistration estimGridRegistration{{"TombraSports", "ReportEstimGrid", {"open", "pending", "estimated"}, estimGrid}};
const GalleryRegistration estimatorRegistration{{"TombraSports", "ReportEstimator", {"sections", "empty"}, estimatorList}};
const GalleryRegistration reportsRegistration{{"TombraSports", "ReportsView", {"two", "six"}, reportsTable}};
const GalleryRegistration calendarRegistration{{"TombraSports", "CalendarFilter", {"day", "span"}, calendar}};

}  // namespace
}  // namespace quorva::gallery
