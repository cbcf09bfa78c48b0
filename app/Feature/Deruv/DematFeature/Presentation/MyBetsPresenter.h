#pragma once

#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetShareUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsRowElement.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quorva {

// The my-bets tab: each time it is shown, the stored slips (with their live scores) filtered by
// the chip bar and built into one expandable section per slip; the slip actions, the match of
// a bet, the live-notification switch of the banner, the won bets the app rating remembers and
// the tab's analytics.
class MyBetsPresenter : public std::enable_shared_from_this<MyBetsPresenter> {
public:
    // Where the tab leads; set by the area that holds it. A missing one opens nothing: the player
    // is told the action is not available.
    struct Routes {
        std::function<void(std::int64_t eventId)> goToDetailsLive;
        std::function<void(const std::string& betSlipId, const BetSlipType& type)> goToBetShare;
        std::function<void(const std::string& betSlipId)> goToTombraGrids;
        std::function<void()> goToPointsOfSaleMap;
        std::function<void()> goToHome;
        std::function<void()> goToManageCookies;
        std::function<void()> goToSystemNotificationSettings;
    };

    struct Dependencies {
        std::shared_ptr<MyBetsUseCaseProtocol> myBetsUseCase;
        std::shared_ptr<MyBetsTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<AppRatingUseCaseProtocol> appRatingUseCase;
        // Whether a slip may be shared, before the share screen opens.
        std::shared_ptr<BetShareUseCaseProtocol> betShareUseCase;
        // The queue lists, switch and alerts reach the view on; its clock paces the list updates.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> liveNotificationsSettingsUseCase;
        std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> liveNotificationsTrackingUseCase;
        // The device's clock: today's dates and the won-bet date.
        std::shared_ptr<const platform::ClockProtocol> clock;
        // Olson id of the zone dates are shown in; the system's when empty.
        std::string timeZoneId;
    };

    // Lists closer together than this make one update.
    static constexpr platform::Duration kThrottleInterval = std::chrono::milliseconds(100);
    static constexpr const char* kNotAvailableMessage = "Cette action n’est pas encore disponible.";

    explicit MyBetsPresenter(Dependencies dependencies);

    void attachView(MyBetsTabViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    bool hasView() const { return m_view != nullptr; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }
    // Stops the list's subscriptions (the screen went away).
    void cancelSubscriptions() { m_cancellables.cancelAll(); }
    std::optional<MyBetsFilterUIModel> filter() const { return m_filterSubject.value(); }
    std::optional<bool> lastLiveNotificationsOptinCommitedValue() const { return m_lastLiveNotificationsOptinCommitedValue; }

    void onViewWillAppear();
    void onAppDidBecomeActive();
    void didTouchChipFilter(const std::string& id);
    void didSelectBet(std::optional<std::int64_t> eventId, MyBetsUIBetStatus status);
    void didTouchStartBet();
    void didDisplayBet(const MyBetsBetUIModel& bet);
    void didDisplaySectionHeader(std::optional<MyBetsUIResultStatus> resultStatus);
    void deleteBetSlip(const std::string& id, const BetSlipType& type);
    void shareBetSlip(const std::string& id, const BetSlipType& type);
    void didTouchShowGrids(const std::string& betSlipId, const std::string& deeplink, const std::string& showGridsTitle);
    void didChangeLiveNotificationsSwitch(bool isOn);

    // List building: pure functions of the slips, the filter, the bundle's texts and the clock.
    struct SectionsResult {
        std::vector<MyBetsSection> sections;
        std::optional<MyBetsFilterUIModel> filter;
        bool hasNoBetSlips = false;
    };
    SectionsResult makeSections(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips,
                                std::optional<MyBetsFilterUIModel> filter) const;
    static std::vector<BaseValidatedBetSlipDomainModel> filterBetSlips(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips,
                                                                       std::optional<MyBetsFilterUIModel> filter);
    MyBetsSection makeOddsBettingSection(const OddsBettingValidatedBetSlipDomainModel& slip) const;
    MyBetsSection makeBoostedOddsSection(const BoostedOddsValidatedBetSlipDomainModel& slip) const;
    MyBetsSection makeTombraSportSection(const TombraSportsValidatedBetSlipDomainModel& slip) const;
    std::optional<CartStyledText> makeEventInformation(const OddsBettingValidatedBetDomainModel& bet) const;
    CartStyledText makeStartDateText(platform::Date date) const;
    static CartStyledText makeLivescoreText(const LivescoreEventDomainModel& livescore);
    static CartStyledText makeWinningsText(BetStatus status, std::optional<double> winnings);
    static CartStyledText makeOddsText(bool isEmphasized, double odds);
    static std::string formatTotalWinnings(const OddsBettingValidatedBetSlipDomainModel& slip);
    static CartStyledText makeTombraSportGridTitle(const std::string& label);
    static CartStyledText makeBetTitle(std::int64_t indexList, const std::string& marketLabel,
                                       const std::vector<std::string>& outcomes, bool isEmphasized, BetStatus status,
                                       ZNTTextStyle outcomeStyle);
    static CartStyledText makeEventBetTitle(std::int64_t indexList, const std::string& eventName, const std::string& outcome,
                                            bool isEmphasized, BetStatus status, ZNTTextStyle outcomeStyle);
    static std::string emptyStateText(std::optional<MyBetsFilterUIModel> filter);

private:
    void display(const SectionsResult& result);
    void updateChipFilters(std::optional<MyBetsFilterUIModel> filter, bool hasNoBetSlips);
    void updateLiveNotificationsBanner(bool isBannerAllowed, bool isListEmpty);
    void handleShareValidationResult(const BetShareUseCaseProtocol::ValidationResult& result, const std::string& betSlipId, const BetSlipType& type);
    void showSharePendingPopin();
    void showShareMaxAmountPopin(const std::string& betSlipId, const BetSlipType& type);
    void showShareCanceledPopin(bool isTombraSport);
    void showShareErrorPopin(const std::string& title, const std::string& message);
    void showSharePopin(const std::string& title, const std::string& message, MyBetsTabViewProtocol::AlertButton primary,
                        std::optional<MyBetsTabViewProtocol::AlertButton> secondary);
    void showLiveNotificationsAlert(bool isCookiesAlert);
    void recordWonBet();
    void notAvailable();
    // Runs `work` on the main queue while the presenter and its view are there.
    void onMain(std::function<void(MyBetsPresenter&, MyBetsTabViewProtocol&)> work);
    MyBetsBetUIModel makeOddsBettingBetRow(const OddsBettingValidatedBetDomainModel& bet,
                                           const OddsBettingValidatedBetSlipDomainModel& slip, bool isOnlyBetInBetSlip) const;
    MyBetsSingleBetUIModel makeOddsBettingSingleBetRow(const OddsBettingValidatedBetDomainModel& bet) const;

    Dependencies m_deps;
    MyBetsTabViewProtocol* m_view = nullptr;
    Routes m_routes;
    platform::CancellableBag m_cancellables;
    platform::CurrentValueSubject<std::optional<MyBetsFilterUIModel>> m_filterSubject{std::nullopt};
    std::optional<bool> m_lastLiveNotificationsOptinCommitedValue;
};

}  // namespace quorva
