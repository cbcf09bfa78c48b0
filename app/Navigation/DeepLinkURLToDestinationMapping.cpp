/*
 * Reads a link in two stages: destination first checks validity, length, scheme and the number of
 * path and query pieces, then chooses by host and hands the segments and query values to a small
 * reader for that area. The number helpers return none for bad text, so a bad number looks the
 * same as a missing one. The readers differ in what follows: sports, tombraSports and event fall
 * back to a plain destination, while betSlip and singleSegment give none when the link holds
 * nothing usable.
 */
#include "app/Navigation/DeepLinkURLToDestinationMapping.h"

#include "app/Utils/Extensions/IdentifierReading.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "widgetshared/AppConstants.h"

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

namespace {

namespace Hosts = ZNTWidgetCommon::AppConstants::DeeplinkHosts;
namespace Paths = ZNTWidgetCommon::AppConstants::DeepLinkPaths;

using Parameters = std::optional<std::map<std::string, std::string>>;
using Segments = std::vector<std::string>;

// Drops one leading "+"; a sign after it is refused by the readers below.
std::string_view withoutPlus(std::string_view text) {
    // std::from_chars takes no plus, so "+1.5" is passed on as "1.5"; "+-1.5" keeps its plus and
    // float32 refuses it, where dropping it would let "-1.5" through.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// An optional sign followed by ASCII digits only, within 64 bits; anything else is logged.
std::optional<std::int64_t> integer(std::string_view text, std::string_view name) {
    return IdentifierReading::read(text, "link " + std::string(name));
}

// A 32-bit float in the C locale; the whole text must be read, no leading white space.
std::optional<float> float32(std::string_view text) {
    text = withoutPlus(text);
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short counts as failure: "6x" reads 6 but stops at the x, so the result is none, as
    // for a value out of float range.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> parameter(const Parameters& parameters, const std::string& name) {
    if (!parameters) return std::nullopt;
    const auto found = parameters->find(name);
    if (found == parameters->end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> integerParameter(const Parameters& parameters, const std::string& name) {
    const auto text = parameter(parameters, name);
    return text ? integer(*text, name) : std::nullopt;
}

// A number that cannot be read does not end the link: sport/12 opens sport 12, while sport/abc or
// sport/12/x falls through to the last line, the sports area without a detail.
AppCoordinatorDestination sports(const Segments& segments) {
    if (segments.size() == 2 && segments[0] == "sport") {
        if (const auto n = integer(segments[1], "sport id")) return AppDestination::Sports{SportsDestination::SportDetails{*n}};
    }
    if (segments.size() == 2 && segments[0] == "comp") {
        if (const auto n = integer(segments[1], "competition id")) return AppDestination::Sports{SportsDestination::CompDetails{*n}};
    }
    if (segments.size() == 1 && segments[0] == "top-foot-euro") return AppDestination::Sports{SportsDestination::TopFoot{}};
    return AppDestination::Sports{};
}

AppCoordinatorDestination tombraSports(const Segments& segments, const Parameters& parameters) {
    if (segments.empty()) return AppDestination::TombraSports{};
    const auto& first = segments[0];
    if (first == "grids") {
        if (segments.size() == 1) return AppDestination::TombraSports{TombraSportsDestination::OpenGrids{}};
        // segments[1] is there, as the single segment was handled above; it stays text, and
        // further segments are ignored, so grids/a/b opens a.
        return AppDestination::TombraSports{TombraSportsDestination::OpenGridsDetails{segments[1]}};
    }
    if (first == "results") {
        return AppDestination::TombraSports{TombraSportsDestination::ResultsGrids{parameter(parameters, "type")}};
    }
    if (first == "estimator") return AppDestination::TombraSports{TombraSportsDestination::ReportEstimator{}};
    return AppDestination::TombraSports{};
}

// The last piece has no separator after it, so it is added after the loop. Empty pieces vanish:
// "12,,7" gives 12 and 7, and "12," gives 12 alone.
std::vector<std::string> splitDroppingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c == separator) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Works on the raw query items, not on the parameter map, because market_id may be repeated, one
// per bet, and a map keeps a single value for a name. Without a query the cart opens with no
// prefill; with one, a usable bet_type and at least one usable bet are required.
std::optional<AppCoordinatorDestination> betSlip(const platform::Url& url) {
    const auto items = url.queryItems();
    if (!items) return AppDestination::Demat{DematDestination::MyCart{}};

    const platform::QueryItem* betType = nullptr;
    for (const auto& item : *items) {
        if (item.name == "bet_type") {
            betType = &item;
            break;
        }
    }
    if (betType == nullptr || !betType->value) return std::nullopt;
    const auto type = integer(*betType->value, "bet_type");
    // 0 is a single bet, 1 a combined one and 2 boosted odds; checking the range here lets the
    // last return take 1 without a test.
    if (!type || *type < 0 || *type > 2) return std::nullopt;

    if (*type == 2) {
        std::vector<BoostedOddsBetIdentifier> bets;
        for (const auto& item : *items) {
            if (item.name != "market_id" || !item.value) continue;
            // Here market_id is one number. Items that do not read are skipped, so the values 5, x
            // and 9 give two bets, 5 and 9, in link order.
            if (const auto marketId = integer(*item.value, "market_id")) bets.push_back({*marketId});
        }
        if (bets.empty()) return std::nullopt;
        return AppDestination::Demat{DematDestination::MyCart{DematPrefill::BoostedOdds{bets}}};
    }

    std::vector<OddsBettingBetIdentifiers> bets;
    for (const auto& item : *items) {
        if (item.name != "market_id" || !item.value) continue;
        const auto pieces = splitDroppingEmpty(*item.value, ',');
        // Here market_id is a pair: 42,3 gives market 42 and pos 3. A value with one piece or
        // three is skipped, and so is a pair in which either number fails to read.
        if (pieces.size() != 2) continue;
        const auto marketId = integer(pieces[0], "market_id");
        const auto pos = integer(pieces[1], "pos");
        if (marketId && pos) bets.push_back({*marketId, *pos});
    }
    if (bets.empty()) return std::nullopt;
    if (*type == 0) return AppDestination::Demat{DematDestination::MyCart{DematPrefill::Single{bets}}};
    return AppDestination::Demat{DematDestination::MyCart{DematPrefill::Combined{bets}}};
}

// The live form is tried first and leads to the bets area, the plain form to the match. Segments
// that fit neither, or an id that does not read, lead to Home without a match.
AppCoordinatorDestination event(const Segments& segments, const Parameters& parameters) {
    if (segments.size() == 2 && segments[0] == Paths::live) {
        if (const auto n = integer(segments[1], "event id")) {
            return AppDestination::Demat{DematDestination::MyBets{MyBetsDestination::DetailsLive{*n}}};
        }
    }
    if (segments.size() == 1) {
        if (const auto n = integer(segments[0], "event id")) {
            // "tab" counts from 1; a value below 1 names no tab.
            std::optional<std::int64_t> tabIndex;
            // With tab=3 the index is 2; tab=0 leaves it empty, yet the match still opens.
            if (const auto tab = integerParameter(parameters, "tab"); tab && *tab >= 1) tabIndex = *tab - 1;
            return AppDestination::Home{HomeDestination::Match{*n, integerParameter(parameters, "marketId"), tabIndex}};
        }
    }
    return AppDestination::Home{};
}

// Needs exactly one segment that the table lists: an extra segment or an unknown word gives none,
// with no fallback to a default screen.
std::optional<AppCoordinatorDestination> singleSegment(const Segments& segments,
                                                       const std::map<std::string_view, AppCoordinatorDestination>& table) {
    if (segments.size() != 1) return std::nullopt;
    const auto found = table.find(segments[0]);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<AppCoordinatorDestination> DeepLinkURLToDestinationMapping::destination(
    const std::optional<platform::Url>& url) {
    if (!url || !url->isValid()) return std::nullopt;
    if (url->absoluteString().size() > kMaximumLength) return std::nullopt;
    const auto scheme = url->scheme();
    if (!scheme || *scheme != ZNTWidgetCommon::AppConstants::urlScheme) return std::nullopt;

    const auto host = url->host();
    // A link without a host opens Home, unlike one with an unknown host, which gives none at the
    // end.
    if (!host) return AppDestination::Home{};

    auto segments = url->pathComponents();
    // The root slash is a component of its own; without it the readers find their first word at
    // index 0, and it does not count towards the limit: 16 segments pass, 17 give none.
    if (!segments.empty() && segments.front() == "/") segments.erase(segments.begin());
    if (segments.size() > kMaximumPathSegments) return std::nullopt;
    if (const auto items = url->queryItems(); items && items->size() > kMaximumQueryItems) return std::nullopt;
    const Parameters parameters = queryParameters(*url);

    const std::string_view name = *host;
    if (name == Hosts::home) return AppDestination::Home{};
    if (name == Hosts::openBets) return AppDestination::OpenBets{};
    if (name == Hosts::sports) return sports(segments);
    if (name == Hosts::combiBonus) return AppDestination::BoostedOdds{};
    if (name == Hosts::tombraSports) return tombraSports(segments, parameters);
    if (name == Hosts::betSlip) return betSlip(*url);
    if (name == Hosts::selections) {
        if (!segments.empty() && segments[0] == Paths::details) {
            return AppDestination::Demat{DematDestination::FirstQRCodeDetails{}};
        }
        return AppDestination::Demat{DematDestination::MyQrCodes{}};
    }
    if (name == Hosts::myBets) return AppDestination::Demat{DematDestination::MyBets{}};
    if (name == Hosts::event) return event(segments, parameters);
    if (name == Hosts::scan) return AppDestination::Scan{};
    if (name == Hosts::pointsOfSales) return AppDestination::Map{};
    if (name == Hosts::cookies) return AppDestination::ManageCookies{};
    if (name == Hosts::privateLife) return AppDestination::PrivateLifeCharter{};
    if (name == Hosts::partners) return AppDestination::Partners{};
    if (name == Hosts::xiti) return AppDestination::ToggleAnalyticsDebugger{};
    if (name == Hosts::batch) return AppDestination::ShowBatchDebugger{};
    if (name == Hosts::tagco) {
        // Parameters are required, but either value may be absent: a consentDuration that is no
        // number drops just the duration, and the version still goes through.
        if (!parameters) return std::nullopt;
        const auto duration = parameter(parameters, "consentDuration");
        return AppDestination::TagCoConfig{parameter(parameters, "consentVersion"),
                                           duration ? float32(*duration) : std::nullopt};
    }
    if (name == Hosts::rating) return AppDestination::Rating{};
    if (name == Hosts::help) {
        return singleSegment(segments, {{"combiboost", AppDestination::UnderstandCombiBoost{}},
                                        {"commentparier", AppDestination::HowToBet{}}});
    }
    if (name == Hosts::promos) {
        const auto category = parameter(parameters, "category");
        return AppDestination::Promos{category ? promoCategory(*category) : std::nullopt,
                                      parameter(parameters, "preview")};
    }
    if (name == Hosts::kowlet) {
        const auto address = parameter(parameters, "url");
        if (!address) return std::nullopt;
        return AppDestination::KowLink{*address};
    }
    if (name == Hosts::forum) return AppDestination::Forum{};
    if (name == Hosts::favorites) {
        return singleSegment(segments, {{Paths::matchs, AppDestination::Home{HomeDestination::FavoriteEvents{}}}});
    }
    if (name == Hosts::webview) {
        const auto address = parameter(parameters, "url");
        if (!address) return std::nullopt;
        // Only an absolute address can be loaded.
        auto page = platform::Url::fromString(*address);
        if (!page || !page->scheme()) return std::nullopt;
        return AppDestination::Webview{*page};
    }
    if (name == Hosts::settings) {
        return singleSegment(segments, {{Paths::notif, AppDestination::ForumNotificationsConfig{}},
                                        {Paths::notifLive, AppDestination::LiveNotificationsConfig{}}});
    }
    return std::nullopt;
}

}  // namespace quorva
