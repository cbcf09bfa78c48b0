/*
 * Turns a destination value into one line of text, working from the outside in. The top-level
 * describe takes the case name from a table by variant index, then formats the payload; the
 * optional formatter sends a nested destination to the describe overload for its type, which may
 * descend again into the bet-slip area's own destinations. Nested cases start with a dot and
 * absent optionals read nil. Some payload fields are left out, so two unequal destinations can
 * give the same text and only == tells them apart.
 */
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"

#include "app/Utils/Helpers/Overloaded.h"

#include <array>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace quorva {

namespace {

// Case names in declaration order of the variant.
constexpr std::array<std::string_view, std::variant_size_v<AppCoordinatorDestination>> kCaseNames{
    "onboarding", "home", "sports", "tombraSports", "promos", "liveNotificationsConfig", "demat", "tagCoConfig",
    "kowLink", "webview", "openBets", "boostedOdds", "rating", "scan", "map", "forum", "darkMode", "howToBet",
    "understandOdds", "understandCombiBoost", "understandTombraSports", "playResponsible", "legal",
    "manageCookies", "privateLifeCharter", "forumNotificationsConfig", "contact", "toggleAnalyticsDebugger",
    "showBatchDebugger", "privacyPopin", "partners", "kowPage", "debug", "systemNotificationSettings",
    "cameraSettings"};

// The branch is picked at compile time, so a type compiles only the code that fits it. Nested
// destinations fall to the last branch, whose describe overloads must be declared before this
// template: their alternatives live in nested namespaces, where argument-dependent lookup would
// not find an overload added to quorva further down.
template <class T>
std::string text(const std::optional<T>& value) {
    if (!value) return "nil";
    if constexpr (std::is_same_v<T, std::string>) {
        // The quotes keep a string holding the word nil apart from an absent value. Quotes inside
        // the text are not escaped.
        return "\"" + *value + "\"";
    } else if constexpr (std::is_same_v<T, PromoCategory>) {
        return "." + std::string(rawValue(*value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Streaming drops needless decimals: a float of 13 gives 13, where std::to_string would
        // give 13.000000.
        std::ostringstream out;
        out << *value;
        return out.str();
    } else {
        return describe(*value);
    }
}

// std::get needs no check while DetailsLive is the sole alternative. With a second one it would
// throw std::bad_variant_access whenever the other is held, so this would have to become a visit.
std::string describe(const DematMyBetsDestination& destination) {
    return ".detailsLive(" + std::to_string(std::get<MyBetsDestination::DetailsLive>(destination).eventId) + ")";
}

// Builds the bet list first and wraps it in the bet type's name: a single on market 12, position
// 1, and market 15, position 3, gives .single([(12, 1), (15, 3)]). Boosted odds carry no position,
// so markets 7 and 8 give .boostedOdds([7, 8]). An empty selection gives a bare [].
std::string describe(const DematPrefillModel& prefill) {
    const auto list = [](const auto& bets) {
        std::string out;
        for (const auto& bet : bets) {
            // Each item adds some text, so an empty string here means the first item, which takes
            // no separator.
            if (!out.empty()) out += ", ";
            if constexpr (std::is_same_v<std::decay_t<decltype(bet)>, OddsBettingBetIdentifiers>) {
                out += "(" + std::to_string(bet.marketId) + ", " + std::to_string(bet.pos) + ")";
            } else {
                out += std::to_string(bet.marketId);
            }
        }
        return "[" + out + "]";
    };
    return std::visit(Overloaded{
                          [&](const DematPrefill::Single& p) { return ".single(" + list(p.bets) + ")"; },
                          [&](const DematPrefill::Combined& p) { return ".combined(" + list(p.bets) + ")"; },
                          [&](const DematPrefill::BoostedOdds& p) { return ".boostedOdds(" + list(p.bets) + ")"; },
                      },
                      prefill);
}

}  // namespace

// The visitor has no catch-all, so a new alternative fails to compile until it gets a lambda here.
// The event number is required and the other two fields are optional: event 123 alone gives
// .match(123, nil, nil).
std::string describe(const HomeCoordinatorDestination& destination) {
    return std::visit(Overloaded{
                          [](const HomeDestination::Match& d) {
                              return ".match(" + std::to_string(d.eventId) + ", " + text(d.marketId) + ", " +
                                     text(d.selectedTabIndex) + ")";
                          },
                          [](const HomeDestination::AdvertWebView& d) {
                              return ".advertWebView(" + d.url.absoluteString() + ")";
                          },
                          [](const HomeDestination::PrivacyPopin&) { return std::string(".privacyPopin"); },
                          [](const HomeDestination::FavoriteEvents&) { return std::string(".favoriteEvents"); },
                      },
                      destination);
}

// PromoAction's type and address are written as they are, without quotes, so a comma inside either
// reads like the separator.
std::string describe(const SportsCoordinatorDestination& destination) {
    return std::visit(Overloaded{
                          [](const SportsDestination::SportDetails& d) {
                              return ".sportDetails(" + std::to_string(d.sportId) + ")";
                          },
                          [](const SportsDestination::CompDetails& d) {
                              return ".compDetails(" + std::to_string(d.compId) + ")";
                          },
                          [](const SportsDestination::MultiCompDetails& d) {
                              // get_if gives null when the variant holds another alternative,
                              // which then reads as topFoot. The fields comp and sport are not
                              // written, so values differing just in those read alike.
                              const auto* actual = std::get_if<ActualCompetitionId>(&d.compet.compIds);
                              return ".multiCompDetails(" + (actual ? std::to_string(actual->id) : std::string("topFoot")) +
                                     ")";
                          },
                          [](const SportsDestination::Match& d) { return ".match(" + std::to_string(d.eventId) + ")"; },
                          [](const SportsDestination::PromoAction& d) {
                              return ".promoAction(" + d.actionType + ", " + d.actionUrl.absoluteString() + ")";
                          },
                          [](const SportsDestination::BoostedOdds&) { return std::string(".boostedOdds"); },
                          [](const SportsDestination::TopFoot&) { return std::string(".topFoot"); },
                          [](const SportsDestination::FavoriteEvents&) { return std::string(".favoriteEvents"); },
                      },
                      destination);
}

// Lambdas are matched by type, so their order need not follow the variant's. Link identifiers go
// through the optional formatter and come out quoted, or as nil.
std::string describe(const TombraSportsCoordinatorDestination& destination) {
    return std::visit(Overloaded{
                          [](const TombraSportsDestination::OpenGrids&) { return std::string(".openGrids"); },
                          [](const TombraSportsDestination::OpenGridsDetails& d) {
                              return ".openGridsDetails(" + text(d.tombraTypeDeeplinkId) + ")";
                          },
                          [](const TombraSportsDestination::ResultsGrids& d) {
                              return ".resultsGrids(" + text(d.filterTombraTypeDeeplinkId) + ")";
                          },
                          [](const TombraSportsDestination::ReportEstimator&) {
                              return std::string(".reportEstimator");
                          },
                          [](const TombraSportsDestination::ShowGridsDetails& d) {
                              return ".showGridsDetails(" + std::to_string(d.numTirInterne) + ")";
                          },
                          [](const TombraSportsDestination::ResultedGridDetails& d) {
                              return ".resultedGridDetails(" + std::to_string(d.numTirInterne) + ")";
                          },
                          [](const TombraSportsDestination::ReportEstimatorDetails& d) {
                              return ".reportEstimatorDetails(" + std::to_string(d.numTirInterne) + ")";
                          },
                          [](const TombraSportsDestination::Demat& d) {
                              // Steps into the bet-slip overload below, so the nesting can go
                              // several levels deep, as in .demat(.myBets(.detailsLive(42))). The
                              // test comes first because dereferencing an empty optional is
                              // undefined.
                              return ".demat(" + (d.destination ? describe(*d.destination) : std::string("nil")) + ")";
                          },
                          [](const TombraSportsDestination::Stats& d) {
                              return ".stats(" + std::to_string(d.eventId) + ", " + d.tombraSportType + ")";
                          },
                          [](const TombraSportsDestination::TombraHelp&) { return std::string(".tombraHelp"); },
                      },
                      destination);
}

// Slip identifiers are written unquoted, unlike the strings that pass through the optional
// formatter. BetShare writes its identifier but not its betSlipType, so shares of one slip under
// two types read the same.
std::string describe(const DematCoordinatorDestination& destination) {
    return std::visit(Overloaded{
                          [](const DematDestination::MyCart& d) {
                              return ".myCart(" + (d.prefill ? describe(*d.prefill) : std::string("nil")) + ")";
                          },
                          [](const DematDestination::MyBets& d) {
                              return ".myBets(" + (d.destination ? describe(*d.destination) : std::string("nil")) +
                                     ")";
                          },
                          [](const DematDestination::MyQrCodes&) { return std::string(".myQrCodes"); },
                          [](const DematDestination::FirstQRCodeDetails&) {
                              return std::string(".firstQRCodeDetails");
                          },
                          [](const DematDestination::Stats& d) {
                              return ".stats(" + std::to_string(d.eventId) + ", " + d.tombraSportType + ")";
                          },
                          [](const DematDestination::MyTombraGrids& d) { return ".myTombraGrids(" + d.betSlipId + ")"; },
                          [](const DematDestination::MyBetsTombraGrids& d) {
                              return ".myBetsTombraGrids(" + d.betSlipId + ")";
                          },
                          [](const DematDestination::QrCodeDetails& d) { return ".qrCodeDetails(" + d.betSlipId + ")"; },
                          [](const DematDestination::BetShare& d) { return ".betShare(" + d.betSlipId + ")"; },
                          [](const DematDestination::Home&) { return std::string(".home"); },
                          [](const DematDestination::BoostedOdds&) { return std::string(".boostedOdds"); },
                          [](const DematDestination::PointsOfSaleMap&) { return std::string(".pointsOfSaleMap"); },
                          [](const DematDestination::CombiBoostGrid&) { return std::string(".combiBoostGrid"); },
                          [](const DematDestination::ManageCookies&) { return std::string(".manageCookies"); },
                          [](const DematDestination::SystemNotificationSettings&) {
                              return std::string(".systemNotificationSettings");
                          },
                      },
                      destination);
}

// Name and payload are built apart and joined at the end: OpenBets gives openBets, Home without a
// place gives home(nil), and Promos with just the offers category gives promos(.offers, nil).
std::string describe(const AppCoordinatorDestination& destination) {
    // The index is the alternative's position in the variant, so the table must change with it. An
    // insertion in one alone shifts the later names. A name missing from the end still compiles,
    // as the array is sized by the variant, and leaves an empty name.
    const std::string name(kCaseNames[destination.index()]);
    // The exact lambdas win over the generic one, which serves the cases without data. A new case
    // with data would also compile through it and print as name(), so it needs a lambda of its
    // own.
    const std::string payload = std::visit(
        Overloaded{
            [](const AppDestination::Onboarding& d) { return std::string(d.isUpdated ? "true" : "false"); },
            [](const AppDestination::Home& d) { return text(d.destination); },
            [](const AppDestination::Sports& d) { return text(d.destination); },
            [](const AppDestination::TombraSports& d) { return text(d.destination); },
            [](const AppDestination::Promos& d) { return text(d.category) + ", " + text(d.previewId); },
            [](const AppDestination::LiveNotificationsConfig& d) { return text(d.sportId); },
            [](const AppDestination::Demat& d) { return text(d.destination); },
            [](const AppDestination::TagCoConfig& d) {
                return text(d.consentVersion) + ", " + text(d.consentDurationInMonths);
            },
            [](const AppDestination::KowLink& d) { return "\"" + d.url + "\""; },
            [](const AppDestination::Webview& d) { return d.url.absoluteString(); },
            [](const auto&) { return std::string(); },
        },
        destination);
    // Asks whether the type has data members, not whether the text is empty, so a case with data
    // keeps its parentheses even when its payload text is empty.
    const bool hasPayload =
        std::visit([](const auto& d) { return !std::is_empty_v<std::decay_t<decltype(d)>>; }, destination);
    return hasPayload ? name + "(" + payload + ")" : name;
}

}  // namespace quorva
