/*
 * Turns the stream of validated slips and the chosen chip filter into what the my-bets view shows,
 * and answers the view's taps. Each appearance rebuilds the subscriptions; from then on a new list
 * or a filter change runs makeSections and then display, which sets the list or empty text, the
 * chips and the banner together. Sharing first asks for the slip's validation status and then
 * opens the share route or one of several alerts. The live-notification switch is kept in step
 * with the stored setting through the last committed value, which both the switch and the settings
 * read update. Callbacks that may come late mostly hold a weak reference, so the presenter must be
 * owned by a shared_ptr for them to do anything.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"

#include "app/Utils/Resources/R.h"
#include "platform/reactive/PassthroughSubject.h"

#include "designsystem/core/DateFormatter.h"

#include <algorithm>

namespace quorva {

namespace {

// Sent with both opt-in hits, the one from the switch and the one from a change found in the
// settings, so the two are reported in the same place.
const std::vector<std::string> kSwitchChapters{"menu_ebulletins", "mes_paris", "notifications_live"};

}  // namespace

// Only the time zone and the clock get defaults. The bets and tracking use cases are called
// without a null check, so they must be set; the rating, share, live-notification and queue
// dependencies are tested before use and may be null.
MyBetsPresenter::MyBetsPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {
    if (m_deps.timeZoneId.empty()) m_deps.timeZoneId = ZNTDesignSystem::DateFormatter::systemTimeZoneId();
    if (!m_deps.clock) m_deps.clock = std::make_shared<platform::SystemClock>();
}

void MyBetsPresenter::onMain(std::function<void(MyBetsPresenter&, MyBetsTabViewProtocol&)> work) {
    // The presenter and view are looked up when the work runs, not when it is queued, so a view
    // detached in between is skipped and `work` can take plain references.
    auto run = [weak = weak_from_this(), work = std::move(work)] {
        const auto self = weak.lock();
        if (self && self->m_view) work(*self, *self->m_view);
    };
    if (m_deps.mainQueue) {
        m_deps.mainQueue->async(std::move(run));
    } else {
        // Without a queue the work runs at once on the caller's thread, before onMain returns.
        run();
    }
}

void MyBetsPresenter::onViewWillAppear() {
    // Drops the subscriptions of the previous appearance; without this each return to the tab
    // would add another set and every list would be drawn and counted several times.
    m_cancellables.cancelAll();
    m_deps.myBetsUseCase->disableNewBetIndicator();

    // One subscription to the use case serves the screen hit and the list.
    using Slips = std::vector<BaseValidatedBetSlipDomainModel>;
    // A passthrough subject keeps no value for late subscribers, so both sinks below have to be
    // attached before the use case is connected to it.
    auto multicast = std::make_shared<platform::PassthroughSubject<Slips>>();
    const std::weak_ptr<MyBetsPresenter> weak = weak_from_this();

    // Shared so that the sink can change it from a const closure. It is created anew on each
    // appearance, which gives one page hit per appearance, carrying the first list, however many
    // lists follow.
    auto isFirst = std::make_shared<bool>(true);
    m_cancellables.insert(multicast->publisher().sink([weak, isFirst](const Slips& slips) {
        if (!*isFirst) return;
        *isFirst = false;
        if (const auto self = weak.lock()) self->m_deps.trackingUseCase->trackMyBetsPage(slips);
    }));

    auto lists = multicast->publisher();
    // Only the lists are throttled. The filter joins after this step, so a chip tap does not wait
    // for the interval.
    if (m_deps.mainQueue) lists = lists.throttle(kThrottleInterval, m_deps.mainQueue);
    // The filter subject holds a current value, so the first list is drawn without any tap. Later
    // a chip tap pairs the new filter with the latest list, without asking the use case again.
    m_cancellables.insert(lists.combineLatest(m_filterSubject.publisher())
                              .sink([weak](const std::pair<Slips, std::optional<MyBetsFilterUIModel>>& input) {
                                  const auto self = weak.lock();
                                  if (!self) return;
                                  self->display(self->makeSections(input.first, input.second));
                              }));

    // Connected last: a use case that answers during the subscription would otherwise send its
    // list before anyone listens, and it would be lost.
    m_cancellables.insert(m_deps.myBetsUseCase->getValidatedBetSlips().sink([multicast](const Slips& slips) {
        multicast->send(slips);
    }));
    // The switch may have been changed elsewhere while the tab was hidden, so the setting is read
    // again on each appearance as well.
    onAppDidBecomeActive();
}

std::string MyBetsPresenter::emptyStateText(std::optional<MyBetsFilterUIModel> filter) {
    if (!filter) return R::string::cart::myBetsEmptyFirstLabel();
    switch (*filter) {
    case MyBetsFilterUIModel::ongoing: return R::string::cart::myBetsEmptyFirstLabelOngoing();
    case MyBetsFilterUIModel::resulted: return R::string::cart::myBetsEmptyFirstLabelResulted();
    case MyBetsFilterUIModel::won: return R::string::cart::myBetsEmptyFirstLabelWon();
    }
    // Reached only by a value outside the enumerators; it falls back to the text used without a
    // filter.
    return R::string::cart::myBetsEmptyFirstLabel();
}

void MyBetsPresenter::display(const SectionsResult& result) {
    if (!m_view) return;
    // The banner goes with the unfiltered list and the ongoing bets; resulted and won hide it,
    // even when their list is empty.
    const bool isBannerAllowed = !result.filter || *result.filter == MyBetsFilterUIModel::ongoing;
    if (!result.sections.empty()) {
        m_view->showSections(result.sections);
    } else {
        // Two kinds of empty: with slips but none won, the won filter gives the won text and true;
        // with no slips at all, the filter is ignored and the general text goes out with false.
        m_view->showEmptyView(emptyStateText(result.hasNoBetSlips ? std::nullopt : result.filter), !result.hasNoBetSlips);
    }
    updateChipFilters(result.filter, result.hasNoBetSlips);
    updateLiveNotificationsBanner(isBannerAllowed, result.sections.empty());
}

void MyBetsPresenter::updateChipFilters(std::optional<MyBetsFilterUIModel> filter, bool hasNoBetSlips) {
    if (!m_view) return;
    // With no slips there is nothing to filter, so the view gets no chips at all rather than an
    // empty vector.
    if (hasNoBetSlips) return m_view->updateChipFilters(std::nullopt);
    // The chip's id is the filter's raw value, which didTouchChipFilter turns back into a filter.
    // An empty filter equals none of the three, so all chips are then plain.
    const auto chip = [&](std::string label, MyBetsFilterUIModel chipFilter) {
        return ChipFilterUIModel{std::move(label), std::string(rawValue(chipFilter)),
                                 filter == chipFilter ? ChipFilterStyle::selected : ChipFilterStyle::plain};
    };
    m_view->updateChipFilters(std::vector<ChipFilterUIModel>{
        chip(R::string::cart::myBetsFilterOngoing(), MyBetsFilterUIModel::ongoing),
        chip(R::string::cart::myBetsFilterResulted(), MyBetsFilterUIModel::resulted),
        chip(R::string::cart::myBetsFilterWon(), MyBetsFilterUIModel::won)});
}

void MyBetsPresenter::updateLiveNotificationsBanner(bool isBannerAllowed, bool isListEmpty) {
    if (!m_view) return;
    if (!isBannerAllowed) return m_view->hideLiveNotificationsBanner();
    // An empty list has no table to carry the banner, so it goes in the container instead.
    if (isListEmpty) {
        m_view->showLiveNotificationsBannerInContainer();
    } else {
        m_view->showLiveNotificationsBannerInTableHeader();
    }
}

void MyBetsPresenter::didTouchChipFilter(const std::string& id) {
    const auto tapped = myBetsFilterUIModel(id);
    // An id that matches no filter changes nothing and is not tracked.
    if (!tapped) return;
    // Tapping the selected chip clears it: with ongoing selected, a second tap on ongoing sends an
    // empty filter and the whole list comes back. The tracking gets the resulting filter, so it is
    // empty too in that case.
    const std::optional<MyBetsFilterUIModel> newFilter =
        m_filterSubject.value() == tapped ? std::nullopt : std::optional<MyBetsFilterUIModel>(tapped);
    m_filterSubject.send(newFilter);
    m_deps.trackingUseCase->trackFilter(newFilter);
}

void MyBetsPresenter::didSelectBet(std::optional<std::int64_t> eventId, MyBetsUIBetStatus status) {
    // A bet without an event, or whose match has no information, ignores the tap: no hit, no
    // message.
    if (!eventId || !m_deps.myBetsUseCase->isMatchInformationAvailable(*eventId)) return;
    // Counted before the route is tested, so the click is recorded even when the details cannot be
    // opened.
    m_deps.trackingUseCase->trackMatchClick(status);
    if (m_routes.goToDetailsLive) {
        m_routes.goToDetailsLive(*eventId);
    } else {
        notAvailable();
    }
}

void MyBetsPresenter::didTouchStartBet() {
    if (m_routes.goToHome) m_routes.goToHome();
    m_deps.trackingUseCase->trackStartBetting();
}

void MyBetsPresenter::recordWonBet() {
    // The date is the moment the win is displayed, taken from the injected clock, not the date of
    // the bet's result.
    if (m_deps.appRatingUseCase) m_deps.appRatingUseCase->repository()->setLastBetWonDate(m_deps.clock->date());
}

void MyBetsPresenter::didDisplayBet(const MyBetsBetUIModel& bet) {
    // A won bet counts by itself only when it is alone in its slip. In a slip of three with one
    // won bet nothing is recorded here; such a slip counts through its section header, when the
    // slip as a whole is won.
    if (bet.isOnlyBetInBetSlip && bet.status == MyBetsUIBetStatus::won) recordWonBet();
}

void MyBetsPresenter::didDisplaySectionHeader(std::optional<MyBetsUIResultStatus> resultStatus) {
    if (resultStatus == MyBetsUIResultStatus::won) recordWonBet();
}

void MyBetsPresenter::deleteBetSlip(const std::string& id, const BetSlipType& type) {
    // The use case takes the type before the id, the reverse of this method. Nothing is redrawn
    // here: the row goes when the subscription delivers a new list.
    m_deps.myBetsUseCase->deleteBetSlip(type, id);
    m_deps.trackingUseCase->trackDeleteAll(type);
}

void MyBetsPresenter::notAvailable() {
    if (m_view) m_view->showSnackbar(kNotAvailableMessage);
}

void MyBetsPresenter::shareBetSlip(const std::string& id, const BetSlipType& type) {
    m_deps.trackingUseCase->trackShareClick();
    if (!m_deps.betShareUseCase) return notAvailable();
    // Set once the check has said whether its answer comes later; an answer given at once
    // runs inside the call, before that.
    auto isLoading = std::make_shared<bool>(false);
    const bool answersLater = m_deps.betShareUseCase->getBetSlipValidationStatus(
        id, type, [weak = weak_from_this(), isLoading, id, type](BetShareUseCaseProtocol::ValidationResult result) {
            const auto self = weak.lock();
            if (!self) return;
            // The answer came inside the call, so no loading alert is up and the result can be
            // handled directly.
            if (!*isLoading) return self->handleShareValidationResult(result, id, type);
            if (!self->m_view) return;
            // The result is handled only once the loading alert is gone, so that its own alert or
            // screen does not compete with it. Presenter and view are checked again since either
            // may leave during the dismissal.
            self->m_view->dismissLoadingAlert([weak, result, id, type] {
                const auto presenter = weak.lock();
                if (presenter && presenter->m_view) presenter->handleShareValidationResult(result, id, type);
            });
        });
    *isLoading = answersLater;
    if (answersLater && m_view) m_view->showLoadingAlert();
}

void MyBetsPresenter::handleShareValidationResult(const BetShareUseCaseProtocol::ValidationResult& result,
                                                  const std::string& betSlipId, const BetSlipType& type) {
    // Failure is settled first because value() is meaningful only on success. A slip that was not
    // found has its own text; other errors share the default one.
    if (result.isFailure()) {
        if (result.error() == BetShareError::serviceCartNotFound) {
            return showShareErrorPopin(R::string::cart::betShareErrorsNotfoundTitle(), R::string::cart::betShareErrorsNotfoundBody());
        }
        return showShareErrorPopin(R::string::cart::betShareErrorsDefaultTitle(), R::string::cart::betShareErrorsDefaultBody());
    }
    switch (result.value()) {
    case BetSlipValidationStatus::validated:
        if (m_routes.goToBetShare) return m_routes.goToBetShare(betSlipId, type);
        return notAvailable();
    case BetSlipValidationStatus::notValidated: return showSharePendingPopin();
    case BetSlipValidationStatus::canceled:
        return showShareCanceledPopin(std::holds_alternative<BetSlipType::TombraSport>(type.value));
    case BetSlipValidationStatus::tombraSportsNotResulted:
        return showShareErrorPopin(R::string::cart::betShareErrorsNotresultedTitle(), R::string::cart::betShareErrorsNotresultedBody());
    case BetSlipValidationStatus::maxPotentialWinnings: return showShareMaxAmountPopin(betSlipId, type);
    }
}

void MyBetsPresenter::showSharePopin(const std::string& title, const std::string& message,
                                     MyBetsTabViewProtocol::AlertButton primary,
                                     std::optional<MyBetsTabViewProtocol::AlertButton> secondary) {
    // The page hit carries the message, whereas the click hits below carry the title. It is sent
    // even when no view is attached to show the alert.
    m_deps.trackingUseCase->trackBetShareErrorPage(message);
    if (!m_view) return;
    const std::weak_ptr<MyBetsPresenter> weak = weak_from_this();
    // Wraps a button so that its tap is tracked before its own action runs. A button with an empty
    // action, such as close, is still tracked; if the presenter has gone, neither happens.
    const auto tracked = [weak, title](MyBetsTabViewProtocol::AlertButton button) {
        return MyBetsTabViewProtocol::AlertButton{
            button.title, [weak, title, buttonTitle = button.title, action = std::move(button.action)] {
                const auto self = weak.lock();
                if (!self) return;
                self->m_deps.trackingUseCase->trackBetShareErrorClick(title, buttonTitle);
                if (action) action();
            }};
    };
    std::optional<MyBetsTabViewProtocol::AlertButton> second;
    // Without a second button the optional stays empty and the alert has the primary one alone.
    if (secondary) second = tracked(std::move(*secondary));
    m_view->showErrorAlert(title, message, tracked(std::move(primary)), std::move(second));
}

void MyBetsPresenter::showSharePendingPopin() {
    showSharePopin(R::string::cart::betShareErrorsPendingTitle(), R::string::cart::betShareErrorsPendingBody(),
                   {R::string::cart::betShareErrorsPendingCta(),
                    [weak = weak_from_this()] {
                        const auto self = weak.lock();
                        if (self && self->m_routes.goToPointsOfSaleMap) self->m_routes.goToPointsOfSaleMap();
                    }},
                   MyBetsTabViewProtocol::AlertButton{R::string::common::close(), {}});
}

// Here the status is a warning, not a refusal: the primary button opens the share screen with the
// same id and type, without validating the slip again.
void MyBetsPresenter::showShareMaxAmountPopin(const std::string& betSlipId, const BetSlipType& type) {
    showSharePopin(R::string::cart::betShareErrorsMaxAmountTitle(), R::string::cart::betShareErrorsMaxAmountBody(),
                   {R::string::cart::myBetsActionsShare(),
                    [weak = weak_from_this(), betSlipId, type] {
                        const auto self = weak.lock();
                        if (!self) return;
                        if (self->m_routes.goToBetShare) {
                            self->m_routes.goToBetShare(betSlipId, type);
                        } else {
                            self->notAvailable();
                        }
                    }},
                   MyBetsTabViewProtocol::AlertButton{R::string::common::cancel(), {}});
}

// Title and body have to be chosen by the same flag, so that both speak of the same kind of slip.
void MyBetsPresenter::showShareCanceledPopin(bool isTombraSport) {
    showSharePopin(isTombraSport ? R::string::cart::betShareErrorsCanceledTombraSportsTitle()
                                 : R::string::cart::betShareErrorsCanceledTitle(),
                   isTombraSport ? R::string::cart::betShareErrorsCanceledTombraSportsBody()
                                 : R::string::cart::betShareErrorsCanceledBody(),
                   {R::string::common::close(), {}}, std::nullopt);
}

void MyBetsPresenter::showShareErrorPopin(const std::string& title, const std::string& message) {
    showSharePopin(title, message, {R::string::common::close(), {}}, std::nullopt);
}

void MyBetsPresenter::didTouchShowGrids(const std::string& betSlipId, const std::string& deeplink,
                                        const std::string& showGridsTitle) {
    if (m_routes.goToTombraGrids) {
        m_routes.goToTombraGrids(betSlipId);
    } else {
        notAvailable();
    }
    // Tracked after either branch, so the click counts whether or not the grids could be opened.
    m_deps.trackingUseCase->trackShowGridsClick(deeplink, showGridsTitle);
}

void MyBetsPresenter::didChangeLiveNotificationsSwitch(bool isOn) {
    if (!m_deps.liveNotificationsSettingsUseCase) return;
    m_deps.liveNotificationsSettingsUseCase->setIsOptinLivescore(
        isOn, [weak = weak_from_this(), isOn](std::optional<SetLiveNotificationOptinError> error) {
            const auto self = weak.lock();
            if (!self) return;
            if (!error) {
                if (self->m_deps.liveNotificationsTrackingUseCase) {
                    self->m_deps.liveNotificationsTrackingUseCase->trackOptinToggle(isOn, kSwitchChapters);
                }
                // Remembering the value just tracked keeps onAppDidBecomeActive from taking this
                // change for one made elsewhere and counting it again.
                self->m_lastLiveNotificationsOptinCommitedValue = isOn;
                return;
            }
            // Any failure is remembered as off, whichever way the switch was moved. For example,
            // turning it on with cookies refused stores false, puts the switch back to off and
            // shows the cookies alert.
            self->m_lastLiveNotificationsOptinCommitedValue = false;
            const bool isCookiesAlert = *error == SetLiveNotificationOptinError::optOutFromCookies;
            self->onMain([isCookiesAlert](MyBetsPresenter& presenter, MyBetsTabViewProtocol& view) {
                if (view.isLiveNotificationsSwitchOn()) view.setLiveNotificationsSwitchOn(false, true);
                presenter.showLiveNotificationsAlert(isCookiesAlert);
            });
        });
}

void MyBetsPresenter::onAppDidBecomeActive() {
    if (!m_deps.liveNotificationsSettingsUseCase) return;
    m_deps.liveNotificationsSettingsUseCase->getSettings([weak = weak_from_this()](const LiveNotificationsSettingsDomainModel& settings) {
        // With true remembered and false read, one hit with false is sent and false is stored, so
        // the next identical read sends none. On the first read nothing is remembered yet, so
        // there is nothing to compare and no hit.
        const bool isOn = settings.isLiveNotificationsOptIn;
        const auto self = weak.lock();
        if (!self) return;
        // A change made elsewhere (the settings screen) is counted once.
        if (self->m_lastLiveNotificationsOptinCommitedValue && *self->m_lastLiveNotificationsOptinCommitedValue != isOn &&
            self->m_deps.liveNotificationsTrackingUseCase) {
            self->m_deps.liveNotificationsTrackingUseCase->trackOptinToggle(isOn, kSwitchChapters);
        }
        self->m_lastLiveNotificationsOptinCommitedValue = isOn;
        self->onMain([isOn](MyBetsPresenter&, MyBetsTabViewProtocol& view) {
            // The switch is touched only when it differs from the setting, so a read that changes
            // nothing leaves it alone.
            if (view.isLiveNotificationsSwitchOn() != isOn) view.setLiveNotificationsSwitchOn(isOn, true);
        });
    });
}

// Goes to the view directly rather than through showSharePopin, so these alerts send no
// share-error hits. The cookies version leads to the cookie choices, the other to the system's
// notification settings; the second button of both has no action.
void MyBetsPresenter::showLiveNotificationsAlert(bool isCookiesAlert) {
    if (!m_view) return;
    namespace L = R::string::liveNotifications;
    // The primary action keeps the presenter until the alert goes.
    auto self = shared_from_this();
    if (isCookiesAlert) {
        m_view->showErrorAlert(L::alertCookiesTitle(), L::alertCookiesMessage(),
                               {L::alertCookiesButtonPrimary(),
                                [self] {
                                    if (self->m_routes.goToManageCookies) self->m_routes.goToManageCookies();
                                }},
                               MyBetsTabViewProtocol::AlertButton{L::alertCookiesButtonSecondary(), {}});
    } else {
        m_view->showErrorAlert(L::alertSystemTitle(), L::alertSystemMessage(),
                               {L::alertSystemButtonPrimary(),
                                [self] {
                                    if (self->m_routes.goToSystemNotificationSettings) {
                                        self->m_routes.goToSystemNotificationSettings();
                                    }
                                }},
                               MyBetsTabViewProtocol::AlertButton{L::alertSystemButtonSecondary(), {}});
    }
}

}  // namespace quorva
