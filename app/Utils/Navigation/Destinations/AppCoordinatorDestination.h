/*
 * Defines the closed set of navigation targets as one variant of small value types. A tab case
 * carries an optional destination for that tab's own coordinator, so a caller can name the tab
 * alone or a place inside it; other cases carry plain data or nothing. Defaulted equality on the
 * structs, nested ones included, gives the variant its comparison. The position of a case in the
 * variant also selects its printed name, so the variant and the name table used by describe must
 * change together.
 */
#pragma once

#include "app/Utils/Navigation/Destinations/DematCoordinatorDestination.h"
#include "app/Utils/Navigation/Destinations/HomeCoordinatorDestination.h"
#include "app/Utils/Navigation/Destinations/PromoCategory.h"
#include "app/Utils/Navigation/Destinations/SportsCoordinatorDestination.h"
#include "app/Utils/Navigation/Destinations/TombraSportsCoordinatorDestination.h"
#include "platform/core/Url.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorva {

// Every place a caller can send the player; the app coordinator routes each one.
namespace AppDestination {

struct Onboarding {
    bool isUpdated = false;
    bool operator==(const Onboarding&) const = default;
};
// Home{} is a value of its own, distinct from one that holds a place, and prints as home(nil).
struct Home {
    std::optional<HomeCoordinatorDestination> destination;
    bool operator==(const Home&) const = default;
};
struct Sports {
    std::optional<SportsCoordinatorDestination> destination;
    bool operator==(const Sports&) const = default;
};
struct TombraSports {
    std::optional<TombraSportsCoordinatorDestination> destination;
    bool operator==(const TombraSports&) const = default;
};
// The two fields are independent: either may be absent, and both are printed regardless, as in
// promos(nil, nil).
struct Promos {
    std::optional<PromoCategory> category;
    std::optional<std::string> previewId;
    bool operator==(const Promos&) const = default;
};
struct LiveNotificationsConfig {
    std::optional<std::int64_t> sportId;
    bool operator==(const LiveNotificationsConfig&) const = default;
};
// The bet-slip area can also be named through TombraSports, whose own Demat case holds the same
// destination type. The two are different cases and so never compare equal.
struct Demat {
    std::optional<DematCoordinatorDestination> destination;
    bool operator==(const Demat&) const = default;
};
// Consent version and duration applied to the project configuration; nothing is shown.
struct TagCoConfig {
    std::optional<std::string> consentVersion;
    // Compared exactly, with no tolerance, when two configurations are tested for equality.
    std::optional<float> consentDurationInMonths;
    bool operator==(const TagCoConfig&) const = default;
};
// The winnings-transfer page address, as the link gave it.
struct KowLink {
    // Held as raw text rather than as platform::Url, so equality is character by character.
    std::string url;
    bool operator==(const KowLink&) const = default;
};
struct Webview {
    platform::Url url;
    bool operator==(const Webview&) const = default;
};

// Makes a case without data. Two values of one such type are equal, and std::is_empty holds for
// it, which is how describe knows to print no parentheses. A case that needs data is written out
// as a struct instead and given its own lambda in describe.
#define QUORVA_PLAIN_DESTINATION(Name) \
    struct Name {                      \
        bool operator==(const Name&) const = default; \
    };
// The order of these lines is free: CameraSettings stands in the middle here but comes last in the
// variant, and the variant's order is what counts. The macro already ends in a semicolon, so none
// follows.
QUORVA_PLAIN_DESTINATION(OpenBets)
QUORVA_PLAIN_DESTINATION(BoostedOdds)
QUORVA_PLAIN_DESTINATION(Rating)
QUORVA_PLAIN_DESTINATION(Scan)
QUORVA_PLAIN_DESTINATION(Map)
QUORVA_PLAIN_DESTINATION(Forum)
QUORVA_PLAIN_DESTINATION(DarkMode)
// The app's camera setting, where the scan's permission is given or taken back.
QUORVA_PLAIN_DESTINATION(CameraSettings)
QUORVA_PLAIN_DESTINATION(HowToBet)
QUORVA_PLAIN_DESTINATION(UnderstandOdds)
QUORVA_PLAIN_DESTINATION(UnderstandCombiBoost)
QUORVA_PLAIN_DESTINATION(UnderstandTombraSports)
QUORVA_PLAIN_DESTINATION(PlayResponsible)
QUORVA_PLAIN_DESTINATION(Legal)
QUORVA_PLAIN_DESTINATION(ManageCookies)
QUORVA_PLAIN_DESTINATION(PrivateLifeCharter)
QUORVA_PLAIN_DESTINATION(ForumNotificationsConfig)
QUORVA_PLAIN_DESTINATION(Contact)
QUORVA_PLAIN_DESTINATION(ToggleAnalyticsDebugger)
QUORVA_PLAIN_DESTINATION(ShowBatchDebugger)
QUORVA_PLAIN_DESTINATION(PrivacyPopin)
QUORVA_PLAIN_DESTINATION(Partners)
QUORVA_PLAIN_DESTINATION(KowPage)
QUORVA_PLAIN_DESTINATION(Debug)
QUORVA_PLAIN_DESTINATION(SystemNotificationSettings)
#undef QUORVA_PLAIN_DESTINATION

}  // namespace AppDestination

// Equal when the case and the payloads are equal.
using AppCoordinatorDestination =
    std::variant<AppDestination::Onboarding, AppDestination::Home, AppDestination::Sports,
                 AppDestination::TombraSports, AppDestination::Promos, AppDestination::LiveNotificationsConfig,
                 AppDestination::Demat, AppDestination::TagCoConfig, AppDestination::KowLink,
                 AppDestination::Webview, AppDestination::OpenBets, AppDestination::BoostedOdds,
                 AppDestination::Rating, AppDestination::Scan, AppDestination::Map, AppDestination::Forum,
                 AppDestination::DarkMode, AppDestination::HowToBet, AppDestination::UnderstandOdds,
                 AppDestination::UnderstandCombiBoost, AppDestination::UnderstandTombraSports,
                 AppDestination::PlayResponsible, AppDestination::Legal, AppDestination::ManageCookies,
                 AppDestination::PrivateLifeCharter, AppDestination::ForumNotificationsConfig,
                 AppDestination::Contact, AppDestination::ToggleAnalyticsDebugger,
                 AppDestination::ShowBatchDebugger, AppDestination::PrivacyPopin, AppDestination::Partners,
                 AppDestination::KowPage, AppDestination::Debug, AppDestination::SystemNotificationSettings,
                 AppDestination::CameraSettings>;

// Readable forms for logs and test failures: "home(.match(123, 45, 1))", "openBets".
std::string describe(const AppCoordinatorDestination& destination);
// The nested forms start with a dot, as in .match(123, nil, nil), which sets them apart from the
// top-level name around them.
std::string describe(const HomeCoordinatorDestination& destination);
std::string describe(const SportsCoordinatorDestination& destination);
std::string describe(const TombraSportsCoordinatorDestination& destination);
// Serves both the app-level Demat case and the one nested in a pool-game destination.
std::string describe(const DematCoordinatorDestination& destination);

}  // namespace quorva
