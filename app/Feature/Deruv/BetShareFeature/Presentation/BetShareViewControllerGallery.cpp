// Gallery entries: the share screen of a slip at each share status, and its share panel.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QPushButton>

#include <map>
#include <memory>

namespace quorva::gallery {
namespace {

// Each bet has a stake of 5 and winnings of odds times 5, so odds of 2.35 give 11.75. The event
// name doubles as the id.
OddsBettingValidatedBetDomainModel bet(const char* sport, const char* comp, const char* event, const char* market,
                                       const char* outcome, std::int64_t index, double odds) {
    OddsBettingValidatedBetDomainModel made;
    made.id = event;
    made.sportName = sport;
    made.compName = comp;
    made.eventName = event;
    made.marketLabel = market;
    made.selectedOutcome = outcome;
    made.indexList = index;
    made.odds = odds;
    made.stake = 5;
    made.winnings = odds * 5;
    // A fixed moment, not the current time, keeps the date on the ticket the same from run to run.
    made.finTs = platform::Date{} + std::chrono::seconds(1'797'111'000);
    return made;
}

// Gives the first bets of one fixed list. The count must not exceed 3, as resize would then append
// default-made bets without names or odds.
std::vector<OddsBettingValidatedBetDomainModel> bets(std::size_t count) {
    std::vector<OddsBettingValidatedBetDomainModel> all = {
        bet("Football", "Ligue 1", "Lens - Lille", "1/N/2", "Lens", 112, 2.35),
        bet("Tennis", "Open d'Australie", "Sinner - Alcaraz", "Vainqueur du match", "Alcaraz", 348, 1.85),
        bet("Basketball", "NBA", "Boston - Denver", "Vainqueur (prolongations incluses)", "Denver", 517, 2.9),
    };
    all.resize(count);
    return all;
}

BaseValidatedBetSlipDomainModel slipFor(BetShareStatus status) {
    OddsBettingValidatedBetSlipDomainModel slip;
    slip.id = "gallery";
    switch (status) {
        case BetShareStatus::winHigh:
            slip.type = BetListType::combined;
            slip.betList = bets(3);
            // The figures agree with each other: 2.35 x 1.85 x 2.9 is about 12.61, 50 x 12.61 is
            // 630.5, and the boost of 63.05 is 10 percent of that.
            slip.combinedStake = 50;
            slip.combinedTotalOdds = 12.61;
            slip.totalWinnings = 630.5;
            slip.combinedBoost = CombinedBoostDomainModel{10.0, 63.05, "grid"};
            break;
        case BetShareStatus::winMedium:
        case BetShareStatus::inProgress:
            slip.type = BetListType::single;
            // One bet of 5 at 2.35, hence the 11.75 below.
            slip.betList = bets(1);
            slip.totalWinnings = 11.75;
            break;
        case BetShareStatus::winLow:
        case BetShareStatus::winLight:
            slip.type = BetListType::single;
            // Two separate bets add up: 5 x 2.35 is 11.75 and 5 x 1.85 is 9.25, together 21.
            slip.betList = bets(2);
            slip.totalWinnings = 21.0;
            break;
        case BetShareStatus::lost:
            slip.type = BetListType::multiple;
            slip.betList = bets(3);
            slip.multipleType = 2;
            slip.multipleTotalStake = 15;
            slip.totalWinnings = 0;
            break;
    }
    return {slip};
}

// Hands the screen the ticket of one status, as the presenter would.
class FixedTicket final : public BetSharePresenterProtocol {
public:
    explicit FixedTicket(BetShareStatus status) : m_status(status) {}
    void setView(std::weak_ptr<BetShareViewProtocol> view) override { m_view = std::move(view); }
    // Ignores the id and type it is given and answers within the call, so setView must come before
    // it, as it does in viewWillAppear.
    void load(const std::string&, const BetSlipType&) override {
        if (const auto view = m_view.lock()) view->display(BetShareUIModel::make(slipFor(m_status), m_status, "Europe/Paris"));
    }
    // Records no tracking and calls the view straight back, so one click leads to the rendering in
    // the same call.
    void share(const BetShareTrackingModel&) override {
        if (const auto view = m_view.lock()) view->shareScreenshot();
    }
    void onShareFailure() override {}

private:
    BetShareStatus m_status;
    std::weak_ptr<BetShareViewProtocol> m_view;
};

// The state must be a key of this map, since at throws for an unknown name. "panel" uses the
// winHigh ticket and differs only by the click further down.
QWidget* ticket(const std::string& state) {
    static const std::map<std::string, BetShareStatus> statuses = {
        {"win-high", BetShareStatus::winHigh},   {"win-medium", BetShareStatus::winMedium},
        {"win-low", BetShareStatus::winLow},     {"win-light", BetShareStatus::winLight},
        {"in-progress", BetShareStatus::inProgress}, {"lost", BetShareStatus::lost},     {"panel", BetShareStatus::winHigh},
    };
    // Switched off before the window is shown, so that the entry is not caught halfway through a
    // transition.
    platform::ui::Animations::setEnabled(false);
    const auto status = statuses.at(state);
    auto screen = std::make_shared<BetShareViewController>(std::make_shared<FixedTicket>(status), "gallery",
                                                           BetSlipType::oddsBetting(BetListType::single), QString());
    auto* window = new platform::ui::Window;
    // Tall enough for the whole ticket, down to its code picture and notice.
    window->setFixedSize(390, 1500);
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // The click has to follow makeKeyAndVisible: the screen ignores a tap on share until display
    // has stored a model.
    if (state == "panel") {
        if (auto* share = screen->view()->findChild<QPushButton*>(QStringLiteral("vod.evidavozide.betShare.header.shareButton"))) {
            share->click();
        }
    }
    return window;
}

// Constructing this object at program start makes the entry known. A state added to its list also
// needs a key in the map of ticket.
const GalleryRegistration registration{
    {"BetShare", "BetShare", {"win-high", "win-medium", "win-low", "win-light", "in-progress", "lost", "panel"}, ticket}};

}  // namespace
}  // namespace quorva::gallery
