/*
 * Carries out the home's navigation requests on the tab bar and the app coordinator, locking the
 * weak pointers anew at each use. Matches and favourite events share one push helper guarded by a
 * push lock. A match screen carries its ids in its detail text, which matchOf turns back into a
 * destination.
 */
#include "app/Feature/Home/Presentation/HomeCoordinator.h"

#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace quorva {

// m_push is built from m_dependencies.mainQueue, so it must stay declared after m_dependencies.
HomeCoordinator::HomeCoordinator(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void HomeCoordinator::navigate(const HomeCoordinatorDestination& destination) {
    std::visit(
        [this](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, HomeDestination::Match>) {
                goToMatch(value.eventId, value.marketId, value.selectedTabIndex);
            } else if constexpr (std::is_same_v<T, HomeDestination::AdvertWebView>) {
                // Its own web process, no title, no bar: the advert's page stands alone.
                const auto tabs = m_dependencies.tabBar.lock();
                // With the tab bar gone the request is dropped without a log, unlike in push.
                if (!tabs) return;
                WebPageModel page;
                page.url = value.url;
                page.hasOwnProcessPool = true;
                tabs->present(AppScreen{AppScreen::Kind::webview, {}, page},
                              AppCoordinatorTabBarProtocol::Presentation::fullScreen);
            } else if constexpr (std::is_same_v<T, HomeDestination::PrivacyPopin>) {
                if (const auto app = m_dependencies.appCoordinator.lock()) app->navigate(AppDestination::PrivacyPopin{});
            } else {
                // Reached by whatever the branches above don't name, so a new destination needs
                // its own branch or it opens the favourite events.
                push(AppScreen{AppScreen::Kind::favoriteEvents}, false);
            }
        },
        destination);
}

bool HomeCoordinator::goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                std::optional<std::int64_t> tabIndex) {
    // An unset check counts as an event missing from the offer: nothing is pushed and the caller
    // gets false.
    if (!m_dependencies.isEventInOffer || !m_dependencies.isEventInOffer(eventId)) {
        DLog::warning("Unable to find event for id " + std::to_string(eventId) + ", go to home instead", QUORVA_LOG_SITE);
        return false;
    }
    return push(AppScreen{AppScreen::Kind::childScreen, "home " + describe(HomeDestination::Match{eventId, marketId, tabIndex})},
                true);
}

// Pops only while the favourite events are on top, so a late or repeated close leaves other
// screens in place.
void HomeCoordinator::closeFavoriteEvents() {
    const auto tabs = m_dependencies.tabBar.lock();
    if (tabs && tabs->topScreenOfSelectedTab() == AppScreenIdentity::favoriteEvents) tabs->popSelectedTab();
}

std::optional<HomeDestination::Match> HomeCoordinator::matchOf(const AppScreen& screen) {
    // "home .match(<event>, <market or nil>, <tab or nil>)", as goToMatch names the screen.
    constexpr std::string_view prefix = "home .match(";
    std::string_view text = screen.detail;
    if (screen.kind != AppScreen::Kind::childScreen || !text.starts_with(prefix) || !text.ends_with(")")) return std::nullopt;
    // The prefix ends in "(", so a text also ending in ")" is longer than it and the length can't
    // wrap. "home .match(42, nil, 1)" has 23 characters: 23 - 12 - 1 leaves the 10 of "42, nil,
    // 1".
    text = text.substr(prefix.size(), text.size() - prefix.size() - 1);
    std::vector<std::optional<std::int64_t>> values;
    // For "42, nil, 1" the parts start at 0, 4 and 9, then from becomes 12 and the loop ends. Up
    // to four values are read so that a surplus one fails the count below, and `<=` makes a
    // trailing separator yield an empty part, which is refused.
    for (std::size_t from = 0; from <= text.size() && values.size() <= 3;) {
        const auto comma = std::min(text.find(", ", from), text.size());
        const auto part = text.substr(from, comma - from);
        std::int64_t value = 0;
        // Parsing stops at the first non-digit without an error, hence the later check on `end`:
        // "12x" reads 12 but is refused.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part == "nil") {
            values.emplace_back();
        } else if (!part.empty() && error == std::errc() && end == part.data() + part.size()) {
            values.emplace_back(value);
        } else {
            return std::nullopt;
        }
        from = comma + 2;
    }
    // The event id is required; market and tab may be nil.
    if (values.size() != 3 || !values[0]) return std::nullopt;
    return HomeDestination::Match{*values[0], values[1], values[2]};
}

bool HomeCoordinator::push(const AppScreen& screen, bool hidesBottomBar) {
    const auto tabs = m_dependencies.tabBar.lock();
    if (!tabs) {
        DLog::warning("No navigation controller to push", QUORVA_LOG_SITE);
        return false;
    }
    // The first callable refers to locals, so it must run before this method returns. The second
    // holds the tab bar weakly and answers false once it is gone.
    return m_push.push([&] { return tabs->pushOnSelectedTab(screen, false, hidesBottomBar); },
                       [weak = std::weak_ptr<AppCoordinatorTabBarProtocol>(tabs)] {
                           const auto bar = weak.lock();
                           return bar && bar->isSelectedTabPushing();
                       });
}

// Resets whichever tab is selected at the time.
void HomeCoordinator::popToRoot() {
    if (const auto tabs = m_dependencies.tabBar.lock()) tabs->resetStack(tabs->selectedIndex());
}

}  // namespace quorva
