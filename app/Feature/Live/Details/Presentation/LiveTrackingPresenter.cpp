/*
 * Drives the live-tracking page from appearance to load. An appearance reads the stored bet, keeps
 * the first set of widget values in m_params, starts the load and reports the screen. templatePage
 * then checks those kept values and returns the live template filled with them, or a reason for
 * refusing; before a first successful appearance it has nothing to give. A retry loads again from
 * the same values.
 */
#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenter.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"

namespace quorva {

namespace {

std::string networkMessage() { return LocalizedStringLookup::string("DetailsLive", "error.network.message", std::nullopt); }

}  // namespace

LiveTrackingPresenter::LiveTrackingPresenter(std::shared_ptr<LiveTrackingUseCaseProtocol> liveTrackingUseCase,
                                             std::shared_ptr<DetailsLiveTrackingUseCaseProtocol> detailsLiveTrackingUseCase,
                                             std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : WidgetPagePresenter(std::move(mainQueue)),
      m_liveTrackingUseCase(std::move(liveTrackingUseCase)),
      m_detailsLiveTrackingUseCase(std::move(detailsLiveTrackingUseCase)) {}

// Checks the stat id and the loader URL before any value is placed in the page; one failure
// refuses the whole set. The refused pointer may be null when the caller does not want the reason.
std::optional<WidgetTemplate::Values> LiveTrackingPresenter::values(const LiveWidgetParams& params,
                                                                    std::string* refused) {
    const auto fail = [refused](const char* what) -> std::optional<WidgetTemplate::Values> {
        if (refused) *refused = what;
        return std::nullopt;
    };
    // The id must be an m followed by something isStatId accepts: "4511" fails on its first letter
    // and "m" on its length. The length test comes first because front() on an empty string is
    // undefined.
    if (params.statId.size() < 2 || params.statId.front() != 'm' || !WidgetTemplate::isStatId(params.statId.substr(1))) {
        return fail("stat id");
    }
    if (!WidgetTemplate::isLoaderUrl(params.baseUrl)) return fail("loader URL");
    // Only the exact text "true" counts; "True", "1" or an empty string give "false", so no other
    // text reaches the template through these two fields.
    const auto flag = [](const std::string& value) { return value == "true" ? "true" : "false"; };
    return WidgetTemplate::Values{{"__BASE_URL__", params.baseUrl},
                                  {"__STAT_ID__", params.statId},
                                  {"__IS_LMT_DISPLAYED__", flag(params.isLmtDisplayed)},
                                  {"__IS_SCOREBOARD_DISPLAYED__", flag(params.isScoreboardDisplayed)}};
}

std::optional<WidgetTemplate::Page> LiveTrackingPresenter::templatePage(const WidgetParams&, std::string* refused) const {
    if (!m_params) {
        if (refused) *refused = "no live-tracking values";
        return std::nullopt;
    }
    auto checked = values(*m_params, refused);
    if (!checked) return std::nullopt;
    return WidgetTemplate::Page{WidgetTemplate::kLiveFolder, std::move(*checked)};
}

void LiveTrackingPresenter::onViewWillAppear(std::int64_t eventId, StatsWidgetViewState viewState) {
    // Coming back to a page that is loading, shown or unavailable starts nothing; the remaining
    // states go on to load.
    if (viewState == StatsWidgetViewState::loading || viewState == StatsWidgetViewState::didShowSuccessfully ||
        viewState == StatsWidgetViewState::availabilityError) {
        return;
    }
    const auto bet = m_liveTrackingUseCase->getValidatedBet(eventId);
    // Without a bet or its live values the page is left as it is: no load, no message and no
    // tracking.
    if (!bet) return;
    const auto params = m_liveTrackingUseCase->liveWidgetParams(*bet);
    if (!params) return;
    // The values of the first load stay, even if the stored bet changes meanwhile.
    if (!m_params) m_params = params;
    // Called once m_params is filled, since templatePage refuses while it is empty.
    startLoading();
    // Reported for each load started by an appearance; a retry is not counted again.
    m_detailsLiveTrackingUseCase->trackLiveTrackingScreen(bet->sportName.value_or(""), bet->compName.value_or(""),
                                                          bet->eventName);
}

void LiveTrackingPresenter::onNetworkUnavailable(WidgetType, const WidgetTrackingInfo&) { showNetworkError(networkMessage()); }

void LiveTrackingPresenter::onTemplateUnavailable(WidgetType, const std::string& reason) {
    // The precise reason goes to the log only, while the page shows the same text as for a network
    // failure.
    DLOG_ERROR_MESSAGE(LogErrorDomain::matchDataStats, "Live tracking not shown: " + reason);
    hideLoaderLater();
    showUnavailable(networkMessage());
}

// The stored bet is not read again, so a retry cannot switch the page to other values.
void LiveTrackingPresenter::onRetry(const WidgetTrackingInfo&) { startLoading(); }

}  // namespace quorva
