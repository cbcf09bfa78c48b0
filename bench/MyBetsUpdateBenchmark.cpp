// One live-score change on the my-bets page holding 300 stored slips of up to 10 bets each:
// from the use case's new list to the table updated and laid out (the presenter builds the
// sections, the page diffs them into its table). The baseline is the list building alone on
// the same slips in the same run. Prints the best of the runs of each, then the ratio.

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCaseProtocol.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeMyBetsUseCase.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace quorva;
using Clock = std::chrono::steady_clock;

// Each override is empty, so the presenter gets a real tracking object while no tracking work
// enters the timings.
class SilentTracking final : public MyBetsTrackingUseCaseProtocol {
public:
    void trackMyBetsPage(const std::vector<BaseValidatedBetSlipDomainModel>&) override {}
    void trackFilter(std::optional<MyBetsFilterUIModel>) override {}
    void trackBetShareErrorPage(const std::string&) override {}
    void trackBetShareErrorClick(const std::string&, const std::string&) override {}
    void trackDeleteAll(const BetSlipType&) override {}
    void trackStartBetting() override {}
    void trackMatchClick(MyBetsUIBetStatus) override {}
    void trackShareClick() override {}
    void trackShowGridsClick(const std::string&, const std::string&) override {}
};

// Identifiers depend only on the slip and bet positions, so lists built for different minutes hold
// the same slips and bets in the same order; the argument reaches only the live scores.
std::vector<BaseValidatedBetSlipDomainModel> slips(int minute) {
    std::vector<BaseValidatedBetSlipDomainModel> made;
    for (int s = 0; s < 300; ++s) {
        OddsBettingValidatedBetSlipDomainModel slip;
        slip.id = "slip" + std::to_string(s);
        // Types cycle with the position: slip 0 is single, 1 combined, 2 multiple, 3 single again.
        slip.type = s % 3 == 0 ? BetListType::single : (s % 3 == 1 ? BetListType::combined : BetListType::multiple);
        slip.combinedStake = 5;
        slip.multipleType = 2;
        slip.totalWinnings = 12.5;
        // Slip 0 has 1 bet, slip 9 has 10 and slip 10 has 1 again, so the 300 slips hold 30 × 55 =
        // 1,650 bets.
        const int bets = 1 + s % 10;
        for (int b = 0; b < bets; ++b) {
            OddsBettingValidatedBetDomainModel bet;
            bet.id = slip.id + "-" + std::to_string(b);
            bet.eventId = 1000 + b;
            bet.eventName = "Équipe " + std::to_string(b) + " - Équipe " + std::to_string(b + 1);
            bet.indexList = b + 1;
            bet.marketLabel = "Résultat du match";
            bet.selectedOutcome = "Équipe " + std::to_string(b);
            bet.odds = 1.5 + b / 10.0;
            bet.stake = 2;
            bet.livescore = LivescoreEventDomainModel{LivescoreEventStatus::live, std::to_string(minute) + "'", std::nullopt,
                                                      std::string("0-0"), std::nullopt};
            slip.betList.push_back(bet);
        }
        made.push_back(BaseValidatedBetSlipDomainModel{slip});
    }
    // The one change: the first slip's first match scores.
    auto& first = std::get<OddsBettingValidatedBetSlipDomainModel>(made.front().slip);
    // Odd minutes give "1-0" and even ones "0-0", so the score flips between consecutive lists.
    // Taking the front bet relies on every slip having at least one.
    first.betList.front().livescore->liveScore = minute % 2 ? "1-0" : "0-0";
    return made;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    platform::ui::Animations::setEnabled(false);

    // The app's pacing of list updates, on a queue whose clock the run moves past it.
    auto queue = std::make_shared<platform::ManualQueue>();
    auto useCase = std::make_shared<test::FakeMyBetsUseCase>();
    // The presenter gets the manual queue together with that queue's clock, so its throttle
    // follows the simulated time and not the real one.
    auto presenter = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        useCase, std::make_shared<SilentTracking>(), nullptr, {}, queue, nullptr, nullptr, queue->clock(), "Europe/Paris"});
    auto controller = std::make_shared<MyBetsTabViewController>(presenter);
    platform::ui::Window window;
    window.resize(390, 844);
    window.show();
    window.setRootViewController(controller);
    // Sending only hands over the list; moving the clock 1 ms past the throttle interval lets the
    // update through without waiting, and the layout call then finishes the work before returning.
    // A timing around this call therefore covers the whole path.
    const auto deliver = [&](const std::vector<BaseValidatedBetSlipDomainModel>& list) {
        useCase->slips.send(list);
        queue->advance(MyBetsPresenter::kThrottleInterval + 1ms);
        controller->layoutIfNeeded();
    };
    // The first list fills an empty table, which costs more than an update, so it is delivered
    // untimed.
    deliver(slips(0));
    QCoreApplication::processEvents();
    // One section per slip is expected; without this check the loop could time a page that shows
    // nothing.
    if (controller->tableView()->numberOfSections() != 300) {
        std::fprintf(stderr, "the page does not show the slips (%d sections)\n", controller->tableView()->numberOfSections());
        return 1;
    }

    constexpr int kRuns = 15;
    double bestUpdate = 1e9;
    double bestBuild = 1e9;
    // Starts at 1 because list 0 is already on the page: run 1 turns its "0-0" into "1-0", and
    // each later run flips it again.
    for (int run = 1; run <= kRuns; ++run) {
        // Built before the clock starts, so making the test data is not measured.
        const auto changed = slips(run);
        const auto start = Clock::now();
        deliver(changed);
        bestUpdate = std::min(bestUpdate, ms(Clock::now() - start));
        // Events the update left pending are handled here, outside both timings, so they don't
        // slow the next run.
        QCoreApplication::processEvents();

        const auto buildStart = Clock::now();
        // The same list goes straight to the presenter, with no stream, throttle or table
        // involved.
        const auto built = presenter->makeSections(changed, std::nullopt);
        bestBuild = std::min(bestBuild, ms(Clock::now() - buildStart));
        if (built.sections.size() != 300) return 1;
    }
    std::printf("live-score change, stream to table updated: %.2f ms (frame 16 ms)\n", bestUpdate);
    std::printf("list building alone: %.2f ms\n", bestBuild);
    std::printf("ratio %.2f\n", bestUpdate / bestBuild);
    return 0;
}
