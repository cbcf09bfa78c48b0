/*
 * Turns destinations and links into what the window shows: a root screen, a selected tab, a pushed
 * screen, a presented page or the bet-slip area. A link is mapped to a destination and stored,
 * then navigated when the window and the player's consent allow it; showHome and the end of the
 * consent pop-in try the stored one again. The tab bar is held weakly, so methods fetch it afresh
 * and cope with its absence. A web page or the bet-slip area that finds another screen presented
 * waits for its dismissal, tracked by a flag, a counter and one waiting function. Delayed
 * callbacks hold the coordinator weakly and do nothing once it is gone.
 */
#include "app/Navigation/AppCoordinator.h"

#include "app/Feature/Promos/Presentation/PromosCoordinator.h"
#include "app/Navigation/DeepLinkURLToDestinationMapping.h"
#include "app/Utils/Navigation/DematObserving.h"
#include "app/Navigation/PromosScreenArguments.h"
#include "app/Navigation/SettingLinkPolicy.h"
#include "app/Navigation/TabBar/TabBarItemType.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "platform/core/AsciiCase.h"
#include "platform/net/DesktopHandOffRule.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace quorva {

namespace {

// The enumerator's value is used directly as the tab's position, so it has to agree with the order
// of the list given to setTabs in installTabBar. Reordering one without the other would select the
// wrong tab.
constexpr int tabIndex(TabBarItemType type) { return static_cast<int>(type); }
constexpr int kHomeTab = tabIndex(TabBarItemType::home);
constexpr int kOpenBetsTab = tabIndex(TabBarItemType::openBets);
constexpr int kSportsTab = tabIndex(TabBarItemType::sports);
constexpr int kBoostedOddsTab = tabIndex(TabBarItemType::boostedOdds);
constexpr int kTombraSportsTab = tabIndex(TabBarItemType::tombraSports);
// Pause between the end of a consent screen and the check of the notification authorization, used
// by dismiss and privacyCoordinatorDidFinish.
constexpr auto kAfterConsentDelay = std::chrono::milliseconds(300);

AppScreen screen(AppScreen::Kind kind, std::string detail = {}) { return AppScreen{kind, std::move(detail), std::nullopt}; }

AppScreen webPage(AppScreen::Kind kind, WebPageModel page) { return AppScreen{kind, {}, std::move(page)}; }

}  // namespace

AppCoordinator::AppCoordinator(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

// The appearance is applied before restart sets the first root, so that screen already comes up in
// the right style. restart then subscribes to later changes.
void AppCoordinator::start() {
    m_deps.window->setBackgroundColor(R::color::content_Night());
    m_deps.window->makeKeyAndVisible();
    applyDarkMode(m_deps.darkModeUseCase->rawMode());
    restart();
}

void AppCoordinator::restart() {
    if (m_deps.window->hasRoot()) m_deps.window->retireVisibleScreens();
    m_dismissingPresented = false;
    m_afterDismissal = nullptr;
    // Makes the completion of a dismissal still on its way stale. If it was started as number 3,
    // the counter is now 4, so the completion sees the difference and returns without touching the
    // flag or the waiting function of the new flow.
    ++m_dismissals;
    // These belong to the flow that ends here; installTabBar makes the home and sports ones
    // together with a new tab bar, and presentDemat makes the bet-slip one on demand.
    m_homeCoordinator.reset();
    m_sportsCoordinator.reset();
    m_dematCoordinator.reset();
    m_tombraSportsCoordinator.reset();
    m_darkModeObservation.cancel();
    if (m_deps.environment->skipsSplashScreen()) {
        showHome(std::nullopt);
    } else {
        m_deps.window->setRoot(screen(AppScreen::Kind::splash));
    }
    m_darkModeObservation = m_deps.darkModeUseCase->observeRawMode([weak = weakSelf()](std::int64_t rawMode) {
        if (const auto self = weak.lock()) self->applyDarkMode(rawMode);
    });
}

// Raw mode 1 is dark and 2 is light; every other value, such as 0, leaves the style unspecified.
void AppCoordinator::applyDarkMode(std::int64_t rawMode) {
    const AppInterfaceStyle style = rawMode == 1   ? AppInterfaceStyle::dark
                                    : rawMode == 2 ? AppInterfaceStyle::light
                                                   : AppInterfaceStyle::unspecified;
    m_deps.window->setInterfaceStyle(style);
}

// Each alternative of the destination variant has its own handler below. std::visit needs one for
// every alternative, so a destination added to the variant without a handler here does not
// compile.
void AppCoordinator::navigate(const Destination& destination) {
    using namespace AppDestination;
    const auto& configuration = *m_deps.configurationUseCase;
    // A screen asked for now replaces the one waiting for a dismissal; settings change none.
    if (!std::holds_alternative<TagCoConfig>(destination) && !std::holds_alternative<ToggleAnalyticsDebugger>(destination)) {
        m_afterDismissal = nullptr;
    }
    std::visit(
        Overloaded{
            [&](const Onboarding& d) {
                // After an update with no livescore pages there is nothing to present, so home is
                // shown instead. A first launch gets the onboarding without this check.
                if (d.isUpdated && m_deps.onboardingUseCase->getLivescorePages().empty()) {
                    showHome(std::nullopt);
                    return;
                }
                m_deps.window->setRoot(screen(AppScreen::Kind::onboarding, d.isUpdated ? "updated" : "firstLaunch"));
            },
            [&](const Home& d) { showHome(d.destination); },
            [&](const Sports& d) { showSports(d.destination); },
            [&](const TombraSports& d) { showTombraSports(d.destination); },
            [&](const Promos& d) { showPromos(d.category, d.previewId); },
            [&](const LiveNotificationsConfig& d) { showLiveNotificationsSettings(d.sportId); },
            [&](const Demat& d) { showDemat(d.destination); },
            [&](const TagCoConfig& d) { m_deps.environment->setTagCommander(d.consentVersion, d.consentDurationInMonths); },
            [&](const KowLink& d) {
                // Forgotten before the tab bar takes the link, so that nothing the tab bar starts
                // in turn finds an older destination still waiting.
                m_storedDeepLinkDestination.reset();
                if (const auto tabs = tabBar()) tabs->handleKowletLink(d.url);
            },
            [&](const Webview& d) { showWebView(d.url); },
            [&](const OpenBets&) { showOpenBets(); },
            [&](const BoostedOdds&) { showBoostedOdds(); },
            [&](const Rating&) {
                if (const auto tabs = tabBar()) tabs->showAppRatingPopup();
            },
            [&](const Scan&) { showScan(); },
            [&](const Map&) { pushOnSelectedTab(screen(AppScreen::Kind::map)); },
            [&](const Forum&) {
                if (!configuration.isForumMenuBurgerEnabled()) return fallBackHome();
                pushOnSelectedTab(webPage(AppScreen::Kind::forum,
                                          WebPageModel{configuration.forumMenuBurgerUrl(), R::string::forum::title(),
                                                       R::string::forum::errorTitle(), R::string::forum::errorBody(),
                                                       false, false}));
            },
            [&](const DarkMode&) { pushOnSelectedTab(screen(AppScreen::Kind::darkModeSettings)); },
            [&](const CameraSettings&) { pushOnSelectedTab(screen(AppScreen::Kind::cameraSettings)); },
            [&](const HowToBet&) { pushOnSelectedTab(screen(AppScreen::Kind::howToBet)); },
            [&](const UnderstandOdds&) { pushOnSelectedTab(screen(AppScreen::Kind::understandOdds)); },
            [&](const UnderstandCombiBoost&) {
                if (!configuration.isBoostEnabled()) return fallBackHome();
                pushOnSelectedTab(screen(AppScreen::Kind::understandCombiBoost));
            },
            [&](const UnderstandTombraSports&) { pushOnSelectedTab(screen(AppScreen::Kind::understandTombraSports)); },
            [&](const PlayResponsible&) { openOutsideApp(configuration.menuPlayResponsibleUrl()); },
            [&](const Legal&) { pushOnSelectedTab(screen(AppScreen::Kind::legal)); },
            [&](const ManageCookies&) { showManageCookies(); },
            [&](const PrivateLifeCharter&) { showPrivateLifeCharter(); },
            [&](const ForumNotificationsConfig&) {
                // These settings serve both the forum in the menu and the forum tab of a match, so
                // only having both switched off sends the player home.
                if (!configuration.isForumMenuBurgerEnabled() && !configuration.isForumMatchTabEnabled()) {
                    return fallBackHome();
                }
                pushOnSelectedTab(screen(AppScreen::Kind::forumNotificationsSettings));
            },
            [&](const Contact&) { pushOnSelectedTab(screen(AppScreen::Kind::contact)); },
            [&](const ToggleAnalyticsDebugger&) { m_deps.environment->toggleAnalyticsDebugger(); },
            [&](const ShowBatchDebugger&) { showBatchDebugger(); },
            [&](const PrivacyPopin&) { showPrivacyPopin(); },
            [&](const Partners&) { showPartners(); },
            [&](const KowPage&) { showKowPage(); },
            [&](const Debug&) { pushOnSelectedTab(screen(AppScreen::Kind::debug)); },
            // The desktop asks no permission for notifications: the app's own reminder switch,
            // above the code list, is the setting that allows or refuses them.
            [&](const SystemNotificationSettings&) { showDemat(DematCoordinatorDestination{DematDestination::MyQrCodes{}}); },
        },
        destination);
}

// MARK: - Links

void AppCoordinator::handleDeepLink(const platform::Url& url) {
    const auto destination = DeepLinkURLToDestinationMapping::destination(url);
    if (destination) {
        // Checked before anything is stored, so a refused link leaves a destination that is
        // already waiting untouched.
        if (const auto refusal = settingLinkRefusal(*destination, m_deps.environment->allowsSettingLinks())) {
            DLog::warning("Deeplink ignored (" + *refusal + "): " + loggableUrl(url), QUORVA_LOG_SITE);
            return;
        }
        // Stored first and tried second: if the window or the consent is not ready, the
        // destination simply stays for a later try. Only one is kept, so a newer link replaces an
        // older one that is still waiting.
        m_storedDeepLinkDestination = destination;
        handleStoredDeepLinkDestination();
        return;
    }
    // The "back" link has no destination and is accepted silently; any other link without a
    // mapping is logged as an error.
    if (url.absoluteString() == std::string(ZNTWidgetCommon::AppConstants::urlScheme) + "://back") return;
    DLog::error(LogErrorDomain::deeplinkNotImplemented,
                "This deeplink doesn't exist " + loggableUrl(url), QUORVA_LOG_SITE);
}

void AppCoordinator::setStoredDeepLinkDestination(std::optional<Destination> destination) {
    // Only stores, or forgets when given none. Nothing is shown until
    // handleStoredDeepLinkDestination runs, directly or through showHome.
    m_storedDeepLinkDestination = std::move(destination);
}

void AppCoordinator::handleStoredDeepLinkDestination() {
    if (!m_storedDeepLinkDestination) return;
    // A copy, because navigation can reset the stored value while the destination is still being
    // read, as showWebView and fallBackHome do.
    const Destination destination = *m_storedDeepLinkDestination;

    if (const auto* demat = std::get_if<AppDestination::Demat>(&destination); demat && demat->destination) {
        if (const auto* myBets = std::get_if<DematDestination::MyBets>(&*demat->destination); myBets && myBets->destination) {
            const auto eventId = std::get<MyBetsDestination::DetailsLive>(*myBets->destination).eventId;
            if (!m_deps.myBetsUseCase->isMatchInformationAvailable(eventId)) {
                // Must come before showHome, which would otherwise find the same destination
                // waiting and call back into this method without end.
                m_storedDeepLinkDestination.reset();
                showHome(std::nullopt);
                return;
            }
        }
    }
    // Consent values apply at once, whatever is on screen.
    if (std::holds_alternative<AppDestination::TagCoConfig>(destination)) {
        navigate(destination);
        m_storedDeepLinkDestination.reset();
        return;
    }
    const auto tabs = tabBar();
    // An existing tab bar has to be the window's root. Without a tab bar, only a window with no
    // root at all counts as ready; a splash or onboarding root makes the link wait.
    const bool tabBarIsShown = tabs ? m_deps.window->rootIs(*tabs) : !m_deps.window->hasRoot();
    // Returning here keeps the destination stored, so a later call can still open it.
    if (!tabBarIsShown || !m_deps.privacyUseCase->hasValidConsent()) return;
    navigate(destination);
    // Forgotten once navigated, or the next plain showHome would open it a second time.
    m_storedDeepLinkDestination.reset();
}

// MARK: - Tabs

void AppCoordinator::installTabBar() {
    // A living tab bar is reused with its coordinators and stacks; a new one is built only when
    // the weak pointer has expired. In that case this local pointer keeps the new bar alive until
    // the window receives it at the end.
    auto tabs = tabBar();
    if (tabs) {
        closeDemat();
        tabs->closeMenu();
    } else {
        tabs = m_deps.factory->makeTabBar(*this);
        m_tabBar = tabs;
        tabs->setTabs({screen(AppScreen::Kind::homeTab), screen(AppScreen::Kind::openBetsTab),
                       screen(AppScreen::Kind::sportsTab), screen(AppScreen::Kind::boostedOddsTab),
                       screen(AppScreen::Kind::tombraSportsTab)});
        m_homeCoordinator = m_deps.factory->makeHomeCoordinator(tabs);
        m_sportsCoordinator = m_deps.factory->makeSportsCoordinator(tabs);
        m_tombraSportsCoordinator = m_deps.factory->makeTombraSportsCoordinator(tabs);
        // The opener captures the system object rather than the coordinator, so it does not depend
        // on the coordinator's lifetime. It answers true for every link, whatever the system does
        // with it.
        m_promosCoordinator = std::make_shared<PromosCoordinator>(tabs, weakSelf(), [system = m_deps.system](const platform::Url& url) {
            system->open(url);
            return true;
        });
    }
    m_deps.window->setRoot(tabs);
}

// Selects the tab and takes its stack back to the root, so what was pushed there earlier is
// dropped. showBoostedOdds calls the tab bar directly and keeps its stack.
void AppCoordinator::selectTab(int index) {
    const auto tabs = tabBar();
    if (!tabs) return;
    tabs->selectTab(index);
    tabs->resetStack(index);
}

void AppCoordinator::showHome(const std::optional<HomeCoordinatorDestination>& destination) {
    installTabBar();
    // A link that waited for the tab bar goes first.
    if (!destination && m_storedDeepLinkDestination && *m_storedDeepLinkDestination != Destination{AppDestination::Home{}}) {
        // A plain Home is left out of the condition because navigating to it leads back to
        // showHome with no destination, which would recurse forever. If consent is still missing,
        // the link stays stored and no tab is selected here.
        handleStoredDeepLinkDestination();
        return;
    }
    selectTab(kHomeTab);
    // Past the early return, home itself is what was asked for. A call with a home destination
    // therefore discards any other link that was still waiting.
    m_storedDeepLinkDestination.reset();
    if (destination && m_homeCoordinator) m_homeCoordinator->navigate(*destination);
}

void AppCoordinator::showOpenBets() {
    installTabBar();
    selectTab(kOpenBetsTab);
}

void AppCoordinator::showSports(const std::optional<SportsCoordinatorDestination>& destination) {
    installTabBar();
    selectTab(kSportsTab);
    if (destination && m_sportsCoordinator) m_sportsCoordinator->navigate(*destination);
}

void AppCoordinator::showTombraSports(const std::optional<TombraSportsCoordinatorDestination>& destination) {
    installTabBar();
    selectTab(kTombraSportsTab);
    if (destination && m_tombraSportsCoordinator) m_tombraSportsCoordinator->navigate(*destination);
}

void AppCoordinator::showBoostedOdds() {
    installTabBar();
    if (const auto tabs = tabBar()) tabs->selectTab(kBoostedOddsTab);
}

void AppCoordinator::fallBackHome() {
    // The refused destination may be the stored one, as navigate runs before
    // handleStoredDeepLinkDestination clears it. Take a stored Forum link while the forum is off:
    // without this reset, showHome would find it, navigate to Forum again and land back here in an
    // endless loop.
    m_storedDeepLinkDestination.reset();
    showHome(std::nullopt);
}

CartOrigin AppCoordinator::currentCartOrigin() const {
    const auto tabs = tabBar();
    const auto top = tabs ? tabs->topScreenOfSelectedTab() : std::nullopt;
    if (!top) return CartOrigin::none;
    // There is no default case, so a compiler that checks enum switches can point out a new
    // identity. The return after the switch covers a value outside the enumerators.
    switch (*top) {
    case AppScreenIdentity::home: return CartOrigin::home;
    case AppScreenIdentity::openBets: return CartOrigin::openBets;
    case AppScreenIdentity::match: return CartOrigin::match;
    case AppScreenIdentity::sports:
    case AppScreenIdentity::sportDetails: return CartOrigin::sports;
    case AppScreenIdentity::boostedOdds: return CartOrigin::boostedOdds;
    case AppScreenIdentity::tombraSports: return CartOrigin::pool;
    case AppScreenIdentity::favoriteEvents:
    case AppScreenIdentity::other: return CartOrigin::none;
    }
    return CartOrigin::none;
}

void AppCoordinator::tabStackWillShow(AppScreenIdentity shown, bool isStackRoot) {
    const auto tabs = tabBar();
    if (!tabs) return;
    const bool visible = isStackRoot || shown == AppScreenIdentity::match || shown == AppScreenIdentity::sportDetails ||
                         shown == AppScreenIdentity::favoriteEvents;
    tabs->setFloatingButtonVisible(visible);
}

// MARK: - Screens and pages

void AppCoordinator::pushOnSelectedTab(const AppScreen& pushed) {
    const auto tabs = tabBar();
    // Without a tab bar the request is dropped, not kept for later.
    if (!tabs) return;
    tabs->closeMenu();
    tabs->pushOnSelectedTab(pushed, true, true);
}

void AppCoordinator::showPromos(const std::optional<PromoCategory>& category,
                                const std::optional<std::string>& previewId) {
    // A preview of unpublished promotions opens even while they are switched off.
    if (!m_deps.configurationUseCase->isPromosEnabled() && !previewId) return fallBackHome();
    // The screen's detail is plain text, so the category and the preview id travel packed in one
    // string.
    pushOnSelectedTab(screen(AppScreen::Kind::promos, PromosScreenArguments{category, previewId}.detail()));
}

void AppCoordinator::showLiveNotificationsSettings(std::optional<std::int64_t> sportId) {
    // Comes before the configuration check, so the bet-slip area closes whether the settings open
    // or the player is sent home.
    closeDemat();
    if (!m_deps.configurationUseCase->isLiveNotificationsMenuBurgerEnabled()) return fallBackHome();
    const auto tabs = tabBar();
    if (!tabs) return;
    tabs->closeMenu();
    // The sport id travels as text: 12 becomes "12", and no sport becomes an empty detail.
    tabs->pushOnSelectedTab(screen(AppScreen::Kind::liveNotificationsSettings, sportId ? std::to_string(*sportId) : ""),
                            false, true);
}

void AppCoordinator::showScan() {
    if (const auto tabs = tabBar()) tabs->closeMenu();
    // With the feature off, the menu still closes but the player stays on the current screen,
    // unlike the destinations that fall back home.
    if (!m_deps.configurationUseCase->isRcdEnabled()) return;
    pushOnSelectedTab(screen(m_deps.system->isCameraAuthorized() ? AppScreen::Kind::scan
                                                                 : AppScreen::Kind::cameraAuthorization));
}

void AppCoordinator::showWebView(const platform::Url& url) {
    m_storedDeepLinkDestination.reset();
    const auto tabs = tabBar();
    if (!tabs) return;
    // The tab bar presents one screen at a time: the one it shows (the bet-slip area, another
    // page) goes first, or the page would never show.
    if (tabs->presentedScreen() || m_dismissingPresented) {
        // Runs the whole method again after the dismissal, so both conditions are checked afresh
        // before presenting. The address is captured by copy, since the reference received here
        // may not outlive the call.
        return afterPresentedScreenGoes(*tabs, [weak = weakSelf(), url] {
            if (const auto self = weak.lock()) self->showWebView(url);
        });
    }
    tabs->present(webPage(AppScreen::Kind::webview,
                          WebPageModel{url, std::nullopt, R::string::webview::errorTitle(),
                                       R::string::webview::errorBody(), true, false}),
                  AppCoordinatorTabBarProtocol::Presentation::fullScreen);
}

void AppCoordinator::showKowPage() {
    // The stored link is forgotten even when there is no address to show, in which case nothing
    // opens.
    m_storedDeepLinkDestination.reset();
    const auto url = m_deps.kowUseCase->kowUrl();
    if (!url) return;
    pushOnSelectedTab(webPage(AppScreen::Kind::kowPage,
                              WebPageModel{*url, R::string::kow::pageTitle(), R::string::common::error(),
                                           R::string::kow::pageErrorMessage(), true, true}));
}

void AppCoordinator::showBatchDebugger() {
    if (!m_deps.environment->hasPushMessaging() || !m_deps.environment->isBatchDebuggerAllowed()) return;
    if (const auto tabs = tabBar()) {
        tabs->present(screen(AppScreen::Kind::batchDebugger), AppCoordinatorTabBarProtocol::Presentation::system);
    }
}

void AppCoordinator::openOutsideApp(const platform::Url& url) {
    // URL schemes ignore case, so the comparison is made in lower case; the app's scheme constant
    // must be lower case too.
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    if (scheme == ZNTWidgetCommon::AppConstants::urlScheme) {
        // The app's own links come back into the coordinator instead of going through the system,
        // and so pass the same mapping and refusal checks as a link from outside.
        handleDeepLink(url);
    } else if (platform::DesktopHandOffRule::admits(url, {true, true, true})) {
        // Plain http to this machine passes here; the system's door lets it out only when the
        // backend is the local stand-in.
        m_deps.system->open(url);
    } else {
        DLog::warning("Not opened outside the app: " + loggableUrl(url), QUORVA_LOG_SITE);
    }
}

bool AppCoordinator::webPageShouldNavigate(const platform::Url& url) {
    openOutsideApp(url);
    return false;
}

// MARK: - Bet-slip area

void AppCoordinator::showDemat(const std::optional<DematCoordinatorDestination>& destination) {
    const auto tabs = tabBar();
    const auto presented = tabs ? tabs->presentedScreen() : std::nullopt;
    // With nothing presented, or the area itself on screen, presentDemat can act at once. Any
    // other presented screen has to go first, and while a dismissal is running even a request for
    // the area waits for its end.
    if (!m_dismissingPresented && (!presented || *presented == AppScreen::Kind::dematArea)) return presentDemat(destination);
    afterPresentedScreenGoes(*tabs, [weak = weakSelf(), destination] {
        if (const auto self = weak.lock()) self->showDemat(destination);
    });
}

void AppCoordinator::afterPresentedScreenGoes(AppCoordinatorTabBarProtocol& tabs, std::function<void()> next) {
    // Stored before the flag is tested, so a second request during a dismissal replaces the first
    // without starting another dismissal. If page A waits and page B is asked for, only B opens.
    m_afterDismissal = std::move(next);
    if (m_dismissingPresented) return;
    m_dismissingPresented = true;
    // Each dismissal captures its own number. restart raises the counter too, which is how an old
    // completion recognises that it no longer counts.
    const std::uint64_t dismissal = ++m_dismissals;
    // Tells the completion whether it is running inside dismissPresented or after it has returned.
    // It is shared because the completion may outlive this function.
    auto withinTheCall = std::make_shared<bool>(true);
    tabs.dismissPresented(true, [weak = weakSelf(), withinTheCall, dismissal] {
        const auto self = weak.lock();
        // A restart forgot what waited for this one.
        if (!self || self->m_dismissals != dismissal) return;
        // Cleared before the waiting navigation runs: that navigation goes back through
        // showWebView or showDemat, which would otherwise believe a dismissal is still on its way
        // and wait again.
        self->m_dismissingPresented = false;
        // Taken out of the member first, so each function runs at most once and may itself store a
        // new one. It can be empty here, because navigate drops the waiting function when another
        // destination is asked for.
        auto waiting = std::exchange(self->m_afterDismissal, nullptr);
        if (!waiting) return;
        // Ended at once with a screen still there: nothing could be dismissed, and asking again
        // would only end at once again.
        const auto tabs = self->tabBar();
        if (*withinTheCall && tabs && tabs->presentedScreen()) {
            DLog::warning("The presented screen could not be dismissed; the navigation waiting for it is dropped",
                          QUORVA_LOG_SITE);
            return;
        }
        waiting();
    });
    *withinTheCall = false;
}

void AppCoordinator::presentDemat(const std::optional<DematCoordinatorDestination>& destination) {
    const auto tabs = tabBar();
    const bool areaIsUp = tabs && tabs->presentedScreen() == AppScreen::Kind::dematArea;
    // The open area is reused only when its coordinator exists as well. Without a destination it
    // stays exactly as the player left it; with one, it returns to its root before moving on.
    if (m_dematCoordinator && areaIsUp) {
        if (destination) {
            m_dematCoordinator->popToRoot();
            m_dematCoordinator->navigate(*destination);
        }
        return;
    }
    // Replaces a coordinator left without its area on screen, so the new sheet starts from a fresh
    // one.
    m_dematCoordinator = m_deps.factory->makeDematCoordinator();
    if (!m_dematCoordinator) {
        DLog::warning("No bet-slip area to open", QUORVA_LOG_SITE);
        return;
    }
    // The root is set first, then the sheet is presented, and only then does the coordinator go on
    // to the destination, which thus opens on top of the area's root.
    m_dematCoordinator->popToRoot();
    if (tabs) tabs->present(screen(AppScreen::Kind::dematArea), AppCoordinatorTabBarProtocol::Presentation::sheet);
    if (destination) m_dematCoordinator->navigate(*destination);
}

void AppCoordinator::closeDemat() {
    const auto tabs = tabBar();
    // An empty optional differs from every kind, so this also returns when nothing is presented.
    // Callers such as installTabBar can therefore call closeDemat without checking first.
    if (!tabs || tabs->presentedScreen() != AppScreen::Kind::dematArea) return;
    // The dismissal may end within the call (no animation); "did close" still follows "will close".
    enum class Stage { dismissing, announced, endedEarly };
    // Animated case: the call returns, "will close" is sent, the stage becomes announced, and the
    // later completion sends "did close". Immediate case: the completion only marks endedEarly,
    // and "did close" is sent below, after "will close". Either way each notice goes out once and
    // in order.
    auto stage = std::make_shared<Stage>(Stage::dismissing);
    tabs->dismissPresented(true, [weak = weakSelf(), stage] {
        if (*stage == Stage::dismissing) {
            *stage = Stage::endedEarly;
            return;
        }
        if (const auto self = weak.lock()) self->broadcastDematDidClose();
    });
    broadcastDematWillClose();
    m_dematCoordinator.reset();
    if (*stage == Stage::endedEarly) {
        broadcastDematDidClose();
    } else {
        *stage = Stage::announced;
    }
}

void AppCoordinator::dematAreaWillDismiss() { broadcastDematWillClose(); }

void AppCoordinator::dematAreaDidDismiss() {
    // Dropped before the broadcast, so an observer that asks hasDematCoordinator already gets
    // false.
    m_dematCoordinator.reset();
    broadcastDematDidClose();
}

void AppCoordinator::broadcastDematWillClose() {
    m_deps.broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematWillClose(); });
}

void AppCoordinator::broadcastDematDidClose() {
    m_deps.broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematDidClose(); });
}

// MARK: - Consent and privacy pages

void AppCoordinator::showPrivacyPopin() {
    const auto tabs = tabBar();
    // One pop-in at a time: home asks again each time it shows without a valid answer.
    if (!tabs || (m_privacyCoordinator && tabs->presentedScreen() == AppScreen::Kind::privacyPopin)) return;
    // Also reached when a privacy coordinator is left over but its pop-in is no longer presented,
    // for instance after a restart; the pop-in is then shown again with a new coordinator.
    tabs->present(screen(AppScreen::Kind::privacyPopin), AppCoordinatorTabBarProtocol::Presentation::alert);
    m_privacyCoordinator = m_deps.factory->makePrivacyCoordinator(*this);
}

void AppCoordinator::showPrivateLifeCharter() {
    // While the consent pop-in has a coordinator, that one opens the page; otherwise the page goes
    // on the selected tab. showManageCookies makes the same choice.
    if (m_privacyCoordinator) return m_privacyCoordinator->navigate(PrivacyDestination::privateLifeCharter);
    const auto tabs = tabBar();
    if (!tabs) return;
    // The page is pushed inside the tab, underneath anything presented, so a presented screen
    // would hide it.
    if (tabs->presentedScreen()) tabs->dismissPresented(true, {});
    tabs->closeMenu();
    tabs->pushOnSelectedTab(
        webPage(AppScreen::Kind::privateLifeCharter,
                WebPageModel{m_deps.configurationUseCase->privacyPolicyUrl(), R::string::privateLifeCharter::pageTitle(),
                             R::string::common::error(), R::string::privateLifeCharter::error(), true, true}),
        false, true);
}

void AppCoordinator::showPartners() {
    const auto tabs = tabBar();
    if (!tabs) return;
    tabs->pushOnSelectedTab(
        webPage(AppScreen::Kind::partners,
                WebPageModel{m_deps.configurationUseCase->privacyPartnersUrl(), R::string::partners::title(),
                             R::string::common::error(), R::string::partners::error(), true, true}),
        false, false);
}

void AppCoordinator::showManageCookies() {
    if (m_privacyCoordinator) return m_privacyCoordinator->navigate(PrivacyDestination::manageCookies);
    if (const auto tabs = tabBar()) {
        tabs->closeMenu();
        tabs->pushOnSelectedTab(screen(AppScreen::Kind::manageCookies), false, true);
    }
    // Makes the tab bar the window's root again if another screen had replaced it, and closes the
    // bet-slip area, which would cover the pushed page.
    installTabBar();
}

void AppCoordinator::navigate(PrivacyDestination destination) {
    switch (destination) {
    case PrivacyDestination::privateLifeCharter: return showPrivateLifeCharter();
    case PrivacyDestination::partners: return showPartners();
    case PrivacyDestination::manageCookies: return showManageCookies();
    }
}

// Leaves a consent screen opened on the selected tab, then checks the notification authorization
// after the delay. The check is scheduled even when there is no tab bar to pop.
void AppCoordinator::dismiss() {
    if (const auto tabs = tabBar()) tabs->popSelectedTab();
    m_deps.mainQueue->asyncAfter(m_deps.mainQueue->now() + kAfterConsentDelay, [weak = weakSelf()] {
        if (const auto self = weak.lock()) self->checkNotificationAuthorization(true);
    });
}

void AppCoordinator::privacyCoordinatorDidFinish() {
    // Released first, so the privacy pages opened from now on go to the selected tab instead of
    // the finished pop-in. The stored link is tried next, since the answer may have just made the
    // consent valid; if not, it keeps waiting.
    m_privacyCoordinator.reset();
    handleStoredDeepLinkDestination();
    m_deps.mainQueue->asyncAfter(m_deps.mainQueue->now() + kAfterConsentDelay, [weak = weakSelf()] {
        if (const auto self = weak.lock()) self->checkNotificationAuthorization(true);
    });
}

void AppCoordinator::checkNotificationAuthorization(bool afterConsent) {
    // Before consent, permissions are only requested: neither the opt-in nor the system status is
    // read, and no alert can follow.
    if (!afterConsent) {
        m_deps.privacyUseCase->requestPermissions([] {});
        return;
    }
    // Without the push opt-in the system status does not matter, so the request goes out with the
    // alert switched off.
    if (m_deps.privacyUseCase->getOptins().pushAdaptation != OptinState::optin) return requestPermissions(false);
    // The answer is moved to the main queue before the coordinator is touched, as this class is
    // used on the main thread only. Status 2 alone asks for the alert; any other value requests
    // permissions without it.
    m_deps.system->systemNotificationsStatus([weak = weakSelf(), queue = m_deps.mainQueue](int status) {
        queue->async([weak, status] {
            if (const auto self = weak.lock()) self->requestPermissions(status == 2);
        });
    });
}

void AppCoordinator::requestPermissions(bool showsDeniedAlert) {
    // The alert waits until the permission request has completed, and the tab bar is looked up
    // only then, because it may have gone in the meantime.
    m_deps.privacyUseCase->requestPermissions([weak = weakSelf(), queue = m_deps.mainQueue, showsDeniedAlert] {
        if (!showsDeniedAlert) return;
        queue->async([weak] {
            const auto self = weak.lock();
            const auto tabs = self ? self->tabBar() : nullptr;
            if (!tabs) return;
            namespace texts = R::string::pushNotificationsAuthorizationError;
            // The button captures the weak pointer again, since the player may answer long after
            // this block has ended.
            tabs->showErrorAlert(texts::title(), texts::body(), texts::ok(), [weak] {
                if (const auto owner = weak.lock()) owner->m_deps.system->openSystemSettings();
            }, texts::cancel());
        });
    });
}

}  // namespace quorva
