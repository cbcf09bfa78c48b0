// Gallery entry: my bets empty without and under each filter (the banner above), a slip of each
// kind collapsed and expanded, a slip with a bet of each status, a live bet, and the pop-in of a
// share whose cart is not validated yet.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono;

// Draws each gallery state of the my-bets page by running the real presenter and controller on
// in-memory use cases. A state name enters myBets, which has slips build the matching bet slips,
// wires the presenter to the use cases below and returns either the page or a window with a pop-in
// over it. The sample dates and the presenter's clock both come from kNow, so a state does not
// depend on the day it is drawn. The names and slip ids are plain strings repeated in slips,
// myBets and the registration, and have to agree.
class GalleryMyBetsUseCase final : public MyBetsUseCaseProtocol {
public:
    explicit GalleryMyBetsUseCase(std::vector<BaseValidatedBetSlipDomainModel> slips) : m_slips(std::move(slips)) {}
    platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>> getValidatedBetSlips() override {
        return platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>>::just(m_slips);
    }
    // Leaves m_slips as constructed, so a deletion asked by the presenter does not change the
    // sample.
    void deleteBetSlip(const BetSlipType&, const std::string&) override {}
    bool isMatchInformationAvailable(std::int64_t) const override { return true; }
    void disableNewBetIndicator() override {}

private:
    std::vector<BaseValidatedBetSlipDomainModel> m_slips;
};

// Swallows the tracking calls, so drawing a state reports nothing.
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

// Allows the live-score notifications, or refuses them as the state drawn says.
class GalleryLiveNotifications final : public LiveNotificationsSettingsUseCaseProtocol {
public:
    // Without a refusal, setIsOptinLivescore completes with no error; with one, that error is
    // handed back.
    explicit GalleryLiveNotifications(std::optional<SetLiveNotificationOptinError> refusal) : m_refusal(refusal) {}
    // Answers opted in even when a refusal is set: the refusal only comes out when the switch is
    // changed.
    void getOptinState(std::function<void(LiveNotificationsOptinState)> completion) override {
        completion(LiveNotificationsOptinState::optIn);
    }
    void getSettings(std::function<void(LiveNotificationsSettingsDomainModel)> completion) override {
        completion(LiveNotificationsSettingsDomainModel{true, {}});
    }
    // The requested value is ignored and the completion runs before this returns, so the outcome
    // depends on m_refusal alone.
    void setIsOptinLivescore(bool, SetCompletion completion) override { completion(m_refusal); }
    void setNotificationType(const std::string&, bool) override {}

private:
    std::optional<SetLiveNotificationOptinError> m_refusal;
};

// Every slip's cart still waits for its validation at a point of sale.
class PendingBetShare final : public BetShareUseCaseProtocol {
public:
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string&, const BetSlipType&) override {
        return std::nullopt;
    }
    // The completion has already run by the time false is returned.
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion completion) override {
        completion(platform::ok(BetSlipValidationStatus::notValidated));
        return false;
    }
};

// 2026-03-10 18:30 in Paris.
const platform::Date kNow = platform::Date{} + seconds(1773163800);

// Builds a bet with the fields the samples share; callers pass what differs. Without `result` the
// bet stays unresolved, and a live score has to be set on the returned bet.
OddsBettingValidatedBetDomainModel bet(std::string id, std::string eventName, std::string outcome, double odds,
                                       std::optional<OutcomeResult> result = std::nullopt) {
    OddsBettingValidatedBetDomainModel made;
    made.id = std::move(id);
    made.eventId = 4242;
    made.eventName = std::move(eventName);
    made.indexList = 7;
    made.marketLabel = "Résultat du match";
    made.selectedOutcome = std::move(outcome);
    made.odds = odds;
    made.stake = 5;
    // Follows from the fixed stake of 5: odds of 2.3 give 11.5.
    made.winnings = odds * 5;
    // Two hours after the presenter's clock, so 20:30 in Paris.
    made.startTs = kNow + hours(2);
    if (result) made.result = ValidatedBetResultDomainModel{std::nullopt, *result, kNow, std::string("2-1")};
    return made;
}

// Puts `score` in the slot its status calls for: the first optional after `chrono` when finished,
// the second when live, neither for another status. A live "1-0" therefore leaves the finished
// slot empty. The values are positional, so their order must follow the model's fields.
LivescoreEventDomainModel livescore(LivescoreEventStatus status, std::optional<std::string> chrono, std::string score) {
    return {status, std::move(chrono), status == LivescoreEventStatus::finished ? std::optional<std::string>(score) : std::nullopt,
            status == LivescoreEventStatus::live ? std::optional<std::string>(score) : std::nullopt, std::nullopt};
}

// Picks the slips for a state. The special names return early; a name without its own branch, such
// as "one-of-each-expanded", reaches the last return and gets one slip of each kind.
std::vector<BaseValidatedBetSlipDomainModel> slips(const std::string& name) {
    if (name == "empty") return {};
    OddsBettingValidatedBetSlipDomainModel combined;
    combined.id = "combined";
    combined.type = BetListType::combined;
    combined.combinedStake = 10;
    // Totals are written by hand and must follow the bets: 2.3 x 2.3 = 5.29, and a stake of 10 x
    // 5.29 = 52.9.
    combined.combinedTotalOdds = 5.29;
    combined.totalWinnings = 52.9;
    combined.combinedBoost = CombinedBoostDomainModel{5.0, 2.64, std::nullopt};
    combined.betList = {bet("c1", "Lyon - Marseille", "Lyon", 2.3), bet("c2", "Lens - Lille", "Nul", 2.3)};
    combined.betList[0].isBoostEnabled = true;
    combined.betList[1].isBoostEnabled = true;
    if (name == "live") {
        // Only the first bet is live; the second keeps no live score.
        combined.betList[0].livescore = livescore(LivescoreEventStatus::live, std::string("62'"), "1-0");
        return {BaseValidatedBetSlipDomainModel{combined}};
    }
    if (name == "statuses") {
        OddsBettingValidatedBetSlipDomainModel single;
        // myBets expands the slip by this id.
        single.id = "statuses";
        single.type = BetListType::single;
        auto live = bet("s2", "PSG - Nantes", "PSG", 1.4);
        live.livescore = livescore(LivescoreEventStatus::live, std::string("2MT"), "2-0");
        auto finished = bet("s3", "Rennes - Brest", "Rennes", 1.9);
        finished.livescore = livescore(LivescoreEventStatus::finished, std::nullopt, "1-1");
        // The first bet has neither live score nor result, the next two have only a live score,
        // and the last three only a result.
        single.betList = {bet("s1", "Nice - Lorient", "Nice", 1.6), live, finished,
                          bet("s4", "Metz - Reims", "Metz", 2.1, OutcomeResult::canceled),
                          bet("s5", "Monaco - Lens", "Lens", 3.2, OutcomeResult::lost),
                          bet("s6", "Lille - Toulouse", "Lille", 1.7, OutcomeResult::won)};
        return {BaseValidatedBetSlipDomainModel{single}};
    }
    OddsBettingValidatedBetSlipDomainModel simple;
    simple.id = "simple";
    simple.type = BetListType::single;
    simple.betList = {bet("o1", "Nice - Lorient", "Nice", 1.6, OutcomeResult::won)};
    // The single bet's winnings: 1.6 x 5.
    simple.totalWinnings = 8.0;
    BoostedOddsValidatedBetSlipDomainModel boosted;
    boosted.id = "boosted";
    BoostedOddsValidatedBetDomainModel combo;
    combo.id = "b1";
    combo.stake = 4;
    combo.odds = 3.5;
    // Stake times odds: 4 x 3.5.
    combo.winnings = 14;
    combo.sport = "Football";
    combo.comp = "Ligue 1";
    combo.indexList = 3;
    combo.marketTypeLabel = "Cote boostée";
    combo.outcomes = {"Lyon gagne", "Plus de 2,5 buts"};
    // Copied once the shared fields are filled, so only the id and the list index differ.
    auto second = combo;
    second.id = "b2";
    second.indexList = 4;
    boosted.betList = {combo, second};
    // Two bets at 14 each.
    boosted.totalWinnings = 28;
    TombraSportsValidatedBetSlipDomainModel pool;
    pool.id = "pool";
    pool.grid.type.label = "Tombra 7";
    pool.grid.type.deeplink = "tombra7";
    pool.grid.gridNumber = 31;
    pool.summary.totalStake = 6;
    pool.tombraBets = {{"l1", {}, {}, {}, {}}, {"l2", {}, {}, {}, {}}, {"l3", {}, {}, {}, {}}};
    // Each filter's empty page: a won slip under "ongoing", a pending one under the others.
    if (name == "empty-ongoing") return {BaseValidatedBetSlipDomainModel{simple}};
    if (name == "empty-resulted" || name == "empty-won") return {BaseValidatedBetSlipDomainModel{combined}};
    return {BaseValidatedBetSlipDomainModel{combined}, BaseValidatedBetSlipDomainModel{boosted},
            BaseValidatedBetSlipDomainModel{simple}, BaseValidatedBetSlipDomainModel{pool}};
}

// Returns a window for the two pop-in states and the bare page for the others.
QWidget* myBets(const std::string& name) {
    // Switched off before anything is shown, so the state is drawn settled rather than halfway
    // through a transition.
    platform::ui::Animations::setEnabled(false);
    auto clock = std::make_shared<platform::ManualClock>(kNow);
    const bool refused = name == "system-popin";
    const bool pending = name == "pending-share-popin";
    // The arguments are positional, with null for dependencies these states go without. The share
    // use case is given only to the pending share state. The two pop-in names are mapped to slip
    // sets that slips knows.
    auto presenter = std::make_shared<MyBetsPresenter>(MyBetsPresenter::Dependencies{
        std::make_shared<GalleryMyBetsUseCase>(slips(refused ? "empty" : pending ? "one-of-each" : name)),
        std::make_shared<SilentTracking>(), nullptr, pending ? std::make_shared<PendingBetShare>() : nullptr, nullptr,
        std::make_shared<GalleryLiveNotifications>(refused ? std::optional(SetLiveNotificationOptinError::optOutFromSystem)
                                                           : std::nullopt),
        nullptr, clock, "Europe/Paris"});
    auto controller = std::make_shared<MyBetsTabViewController>(presenter);
    if (refused) {
        // The banner's switch turned on while the desktop's reminders are off: the pop-in over the page.
        auto* window = sampleWindow(390, 844);
        window->setRootViewController(controller);
        controller->viewWillAppear(false);
        // Delivers the events queued by the appearance before the switch is changed; the second
        // call does the same for what the change queued.
        QCoreApplication::sendPostedEvents();
        presenter->didChangeLiveNotificationsSwitch(true);
        QCoreApplication::sendPostedEvents();
        return window;
    }
    if (pending) {
        // The share action of a slip whose cart is not validated yet: the pop-in over the page.
        auto* window = sampleWindow(390, 844);
        window->setRootViewController(controller);
        controller->viewWillAppear(false);
        QCoreApplication::sendPostedEvents();
        // Id and type must both match the single slip built in slips.
        presenter->shareBetSlip("simple", BetSlipType::oddsBetting(BetListType::single));
        QCoreApplication::sendPostedEvents();
        return window;
    }
    QWidget* page = controller->view();
    const bool tall = name == "one-of-each-expanded" || name == "statuses";
    // Expanded slips need the extra height.
    page->setFixedSize(390, tall ? 1500 : 844);
    controller->viewWillAppear(false);
    // Cuts the six characters of the prefix: "empty-ongoing" selects the filter "ongoing". Plain
    // "empty" does not match, so no filter is touched.
    if (name.rfind("empty-", 0) == 0) presenter->didTouchChipFilter(name.substr(6));
    if (name == "one-of-each-expanded") {
        for (const char* id : {"combined", "boosted", "simple", "pool"}) controller->toggleExpandState(id);
    }
    if (name == "statuses") controller->toggleExpandState("statuses");
    if (name == "live") controller->toggleExpandState("combined");
    // Queued events go first, then the layouts, so the page already has its final geometry when it
    // is returned.
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    // The capture shares ownership of the controller, and through it the presenter, until the page
    // is destroyed. Without it nothing here would keep them alive after the return.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

// A name added here without a branch elsewhere draws the four collapsed slips at the normal
// height.
const GalleryRegistration registration{{"MyBets",
                                        "MyBetsTab",
                                        {"empty", "empty-ongoing", "empty-resulted", "empty-won", "one-of-each",
                                         "one-of-each-expanded", "statuses", "live", "system-popin", "pending-share-popin"},
                                        myBets}};

}  // namespace
}  // namespace quorva::gallery
