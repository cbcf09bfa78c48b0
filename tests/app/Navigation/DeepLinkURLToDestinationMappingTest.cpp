/*
 * Tables of links are parsed into URLs, passed to one static mapping function, and the optional
 * destination that comes back is compared with the expected one. An empty result means the link
 * leads nowhere, while a recognised host with an unreadable detail often falls back to that host's
 * general screen. Most tests share one table helper; the logging test runs its own loop because it
 * also captures output from the process-wide logger. The last test leaves links aside and checks
 * equality and printed form of the destination types themselves.
 */
#include "app/Navigation/DeepLinkURLToDestinationMapping.h"

#include "tests/Support/DestinationPrinting.h"

#include "platform/logging/Logger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quorva {
namespace {

using namespace AppDestination;
using Destination = std::optional<AppCoordinatorDestination>;

// An expected value of std::nullopt means the link must be refused, which differs from falling
// back to a general screen such as Home{}.
struct LinkCase {
    std::string link;
    Destination expected;
};

// Runs each link through parsing and mapping. The trace names the link in a failure message, since
// all rows share the same assertion lines. A link that doesn't parse ends this helper at once, so
// later rows are not checked, because ASSERT_TRUE returns from the enclosing function.
void expectMapping(const std::vector<LinkCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const auto url = platform::Url::fromString(c.link);
        ASSERT_TRUE(url.has_value()) << "the test's link must parse";
        EXPECT_EQ(DeepLinkURLToDestinationMapping::destination(url), c.expected);
    }
}

// Builds the expected match screen. The tab here is counted from zero while links count from one,
// so a link with tab=2 is expected as 1.
Destination match(std::int64_t eventId, std::optional<std::int64_t> marketId, std::optional<std::int64_t> tab) {
    return Home{HomeDestination::Match{eventId, marketId, tab}};
}

// Wraps a prefilled slip as a cart destination; an empty cart is written out in full as MyCart{}
// in the tables instead.
Destination cart(DematPrefillModel prefill) { return Demat{DematDestination::MyCart{std::move(prefill)}}; }

// For these hosts the host alone decides, so extra path segments, queries and fragments must leave
// the result unchanged. For example, mybets/42 still opens the plain bets list and forum?tab=2 the
// plain forum.
TEST(DeepLinkURLToDestinationMapping, HostsWithoutFurtherReading_IgnorePathQueryAndFragment) {
    expectMapping({
        {"quorvasport://home", Home{}},
        {"quorvasport://home/anything?x=1#frag", Home{}},
        {"quorvasport://openbets", OpenBets{}},
        {"quorvasport://combibonus", BoostedOdds{}},
        {"quorvasport://mybets/42", Demat{DematDestination::MyBets{}}},
        {"quorvasport://scan", Scan{}},
        {"quorvasport://pointsofsales", Map{}},
        {"quorvasport://cookies", ManageCookies{}},
        {"quorvasport://privatelife", PrivateLifeCharter{}},
        {"quorvasport://partners", Partners{}},
        {"quorvasport://xiti", ToggleAnalyticsDebugger{}},
        {"quorvasport://batch", ShowBatchDebugger{}},
        {"quorvasport://rating", Rating{}},
        {"quorvasport://forum?tab=2", Forum{}},
        // Widget parameters never change the destination.
        {"quorvasport://home?w_kind=small&w_count=2", Home{}},
        {"quorvasport://openbets?w_kind=large&w_count=x", OpenBets{}},
    });
}

// Scheme and host are matched case-sensitively, so QUORVASPORT and Home are both refused. A
// missing host counts as home, even when a path follows: in quorvasport:/sports/sport/12 there is
// no authority, so "sports" is a path segment and not the host.
TEST(DeepLinkURLToDestinationMapping, SchemeAndHost_DecideFirst) {
    expectMapping({
        {"otherapp://home", std::nullopt},
        {"QUORVASPORT://home", std::nullopt},
        {"https://quorvasport/home", std::nullopt},
        {"quorvasport://", Home{}},
        {"quorvasport:", Home{}},
        {"quorvasport:/sports/sport/12", Home{}},
        {"quorvasport://unknown", std::nullopt},
        {"quorvasport://Home", std::nullopt},
        {"quorvasport://back", std::nullopt},
        {"quorvasport://launcher/prod", std::nullopt},
    });
    // These inputs go to the mapping directly, because expectMapping insists on a link that
    // parses. An absent URL, text that is no URL and a relative path must each give no
    // destination.
    EXPECT_EQ(DeepLinkURLToDestinationMapping::destination(std::nullopt), std::nullopt);
    EXPECT_EQ(DeepLinkURLToDestinationMapping::destination(platform::Url("not a url")), std::nullopt);
    EXPECT_EQ(DeepLinkURLToDestinationMapping::destination(platform::Url("relative/path")), std::nullopt);
}

// An id is used only when the path has exactly two segments, the first being sport or comp, and
// the whole second segment is a signed 64-bit integer. Empty segments are skipped, so //comp//7/
// reads as comp, 7. One leading sign is accepted, but %2012 decodes to a space before 12 and is
// rejected, and 9223372036854775808 is one above the largest value. Whatever fails these checks
// opens the general sports screen.
TEST(DeepLinkURLToDestinationMapping, Sports_ReadSportCompetitionAndTopFoot) {
    expectMapping({
        {"quorvasport://sports/sport/12", Sports{SportsDestination::SportDetails{12}}},
        {"quorvasport://sports/sport/+12", Sports{SportsDestination::SportDetails{12}}},
        {"quorvasport://sports/comp/-3", Sports{SportsDestination::CompDetails{-3}}},
        {"quorvasport://sports//comp//7/", Sports{SportsDestination::CompDetails{7}}},
        {"quorvasport://sports/top-foot-euro", Sports{SportsDestination::TopFoot{}}},
        {"quorvasport://sports/top-foot-euro/x", Sports{}},
        {"quorvasport://sports/sport/abc", Sports{}},
        {"quorvasport://sports/sport/12x", Sports{}},
        {"quorvasport://sports/sport/%2012", Sports{}},
        {"quorvasport://sports/sport/9223372036854775808", Sports{}},
        {"quorvasport://sports/sport/+-1", Sports{}},
        {"quorvasport://sports/sport/-", Sports{}},
        {"quorvasport://sports/team/12", Sports{}},
        {"quorvasport://sports/sport/12/13", Sports{}},
        {"quorvasport://sports/", Sports{}},
        {"quorvasport://sports", Sports{}},
    });
}

// Only the leading segments matter here, so anything after the grid id ABC is ignored. When type
// is repeated the last one counts, even without a value: type=A&type ends with no type at all.
TEST(DeepLinkURLToDestinationMapping, TombraSports_ReadGridsResultsAndEstimator) {
    using namespace TombraSportsDestination;
    expectMapping({
        {"quorvasport://tombrasports", TombraSports{}},
        {"quorvasport://tombrasports/grids", TombraSports{OpenGrids{}}},
        {"quorvasport://tombrasports/grids/ABC/x", TombraSports{OpenGridsDetails{"ABC"}}},
        {"quorvasport://tombrasports/results", TombraSports{ResultsGrids{}}},
        {"quorvasport://tombrasports/results/more?type=LOTO7", TombraSports{ResultsGrids{"LOTO7"}}},
        {"quorvasport://tombrasports/results?type=A&type", TombraSports{ResultsGrids{}}},
        {"quorvasport://tombrasports/estimator/1", TombraSports{ReportEstimator{}}},
        {"quorvasport://tombrasports/other", TombraSports{}},
    });
}

// The first bet_type decides, even when it has no value, so a later valid one can't rescue the
// link. Types 0 and 1 need market_id entries of exactly two integers, type 2 exactly one. Commas
// are split with empty pieces dropped, so ",10,,2," reads as 10 and 2. Entries that don't fit are
// skipped, and a link left with none gives no destination. Without any query the cart opens empty,
// but a bare question mark already counts as a query and is refused.
TEST(DeepLinkURLToDestinationMapping, BetSlip_ReadsFirstBetTypeAndItsMarkets) {
    using namespace DematPrefill;
    expectMapping({
        {"quorvasport://betslip", Demat{DematDestination::MyCart{}}},
        {"quorvasport://betslip/path", Demat{DematDestination::MyCart{}}},
        {"quorvasport://betslip?", std::nullopt},
        {"quorvasport://betslip?bet_type=1&market_id=10,2&market_id=11,1", cart(Combined{{{10, 2}, {11, 1}}})},
        {"quorvasport://betslip?bet_type=0&market_id=10,2", cart(Single{{{10, 2}}})},
        {"quorvasport://betslip?bet_type=0&market_id=,10,,2,", cart(Single{{{10, 2}}})},
        {"quorvasport://betslip?bet_type=0&market_id=10", std::nullopt},
        {"quorvasport://betslip?bet_type=0&market_id=10,2,3&market_id=a,1", std::nullopt},
        {"quorvasport://betslip?bet_type=2&market_id=10&market_id=x", cart(DematPrefill::BoostedOdds{{{10}}})},
        {"quorvasport://betslip?bet_type=2&market_id=10,2", std::nullopt},
        {"quorvasport://betslip?bet_type=3&market_id=10,2", std::nullopt},
        {"quorvasport://betslip?bet_type=-1&market_id=10,2", std::nullopt},
        {"quorvasport://betslip?bet_type=&market_id=10,2", std::nullopt},
        {"quorvasport://betslip?bet_type&bet_type=0&market_id=10,2", std::nullopt},
        {"quorvasport://betslip?market_id=10,2", std::nullopt},
        {"quorvasport://betslip?bet_type=0&bet_type=1&market_id=10,2", cart(Single{{{10, 2}}})},
        {"quorvasport://betslip?bet_type=1&market_id&market_id=10,2", cart(Combined{{{10, 2}}})},
    });
}

// Unlike bet_type, a repeated marketId takes its last occurrence, so marketId=1&marketId=2 gives 2
// and a final valueless one clears it. An unreadable marketId or tab is dropped without losing the
// match, whereas an unreadable event id falls back to home. Tabs below 1 have to be excluded
// before subtracting one, since the smallest 64-bit value, also listed here, would overflow.
TEST(DeepLinkURLToDestinationMapping, SelectionsAndEvents_ReadTheirPaths) {
    expectMapping({
        {"quorvasport://selections/details", Demat{DematDestination::FirstQRCodeDetails{}}},
        {"quorvasport://selections/details/3", Demat{DematDestination::FirstQRCodeDetails{}}},
        {"quorvasport://selections", Demat{DematDestination::MyQrCodes{}}},
        {"quorvasport://selections/other", Demat{DematDestination::MyQrCodes{}}},
        {"quorvasport://event/live/123", Demat{DematDestination::MyBets{MyBetsDestination::DetailsLive{123}}}},
        {"quorvasport://event/live/abc", Home{}},
        {"quorvasport://event/123?marketId=45&tab=2", match(123, 45, 1)},
        {"quorvasport://event/123", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/123?marketId=x&tab=y", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/123?marketId=1&marketId=2", match(123, 2, std::nullopt)},
        {"quorvasport://event/123?marketId=1&marketId", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/123?tab=1", match(123, std::nullopt, 0)},
        // A tab below 1 names no tab.
        {"quorvasport://event/123?tab=0", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/123?tab=-5", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/123?tab=-9223372036854775808", match(123, std::nullopt, std::nullopt)},
        {"quorvasport://event/abc", Home{}},
        {"quorvasport://event", Home{}},
        {"quorvasport://event/1/2", Home{}},
    });
}

// A query must be present, though it may be empty: tagco gives nothing, while tagco? gives a
// configuration with both fields unset. The duration has to be a number from first to last
// character with a decimal point, so "6,5", a leading space and "6 months" all leave it unset.
TEST(DeepLinkURLToDestinationMapping, TagCo_ReadsVersionAndDurationOnlyWithAQuery) {
    expectMapping({
        {"quorvasport://tagco", std::nullopt},
        {"quorvasport://tagco?", TagCoConfig{}},
        {"quorvasport://tagco?consentVersion=3", TagCoConfig{"3", std::nullopt}},
        {"quorvasport://tagco?consentDuration=13", TagCoConfig{std::nullopt, 13.0f}},
        {"quorvasport://tagco/x?consentVersion=v2&consentDuration=6.5", TagCoConfig{"v2", 6.5f}},
        {"quorvasport://tagco?consentDuration=6,5", TagCoConfig{}},
        {"quorvasport://tagco?consentDuration=%206", TagCoConfig{}},
        {"quorvasport://tagco?consentDuration=6%20months", TagCoConfig{}},
        {"quorvasport://tagco?consentDuration=", TagCoConfig{}},
    });
}

// These hosts differ in what they do with a bad detail. An unknown promo category, or one in the
// wrong case, still opens promos, while help, favorites and settings refuse any path they don't
// list. The kowlet value is passed on as text, including a second question mark, as in p?a. The
// webview value must be an absolute URL, so page.html is refused.
TEST(DeepLinkURLToDestinationMapping, HelpPromosKowletFavoritesWebviewSettings) {
    expectMapping({
        {"quorvasport://help", std::nullopt},
        {"quorvasport://help/combiboost", UnderstandCombiBoost{}},
        {"quorvasport://help/commentparier", HowToBet{}},
        {"quorvasport://help/combiboost/x", std::nullopt},
        {"quorvasport://promos", Promos{}},
        {"quorvasport://promos/any?category=offers&preview=P1", Promos{PromoCategory::offers, "P1"}},
        {"quorvasport://promos?category=partners", Promos{PromoCategory::partners, std::nullopt}},
        {"quorvasport://promos?category=cinema", Promos{}},
        {"quorvasport://promos?category=Offers", Promos{}},
        {"quorvasport://kowlet?url=abc", KowLink{"abc"}},
        {"quorvasport://kowlet/x?url=https://kow.example/p?a", KowLink{"https://kow.example/p?a"}},
        {"quorvasport://kowlet", std::nullopt},
        {"quorvasport://kowlet?address=abc", std::nullopt},
        {"quorvasport://favorites/matchs", Home{HomeDestination::FavoriteEvents{}}},
        {"quorvasport://favorites", std::nullopt},
        {"quorvasport://favorites/events", std::nullopt},
        {"quorvasport://webview?url=https://www.example.com/page", Webview{platform::Url("https://www.example.com/page")}},
        {"quorvasport://webview?url=", std::nullopt},
        {"quorvasport://webview?url=%20not%20a%20url", std::nullopt},
        {"quorvasport://webview?url=page.html", std::nullopt},
        {"quorvasport://webview", std::nullopt},
        {"quorvasport://settings/notif", ForumNotificationsConfig{}},
        {"quorvasport://settings/notiflive", LiveNotificationsConfig{}},
        {"quorvasport://settings", std::nullopt},
        {"quorvasport://settings/other", std::nullopt},
    });
}

// Covers the warnings written when a number in a link can't be read, along with the destination
// that still results.
TEST(DeepLinkURLToDestinationMapping, NumbersThatAreNoIntegers_AreIgnoredWithALogLine) {
    struct Case {
        std::string link;
        Destination expected;
        std::string line;  // empty: nothing logged
    };
    // The sports/team/x row expects silence because team is no known segment, so its x is never
    // read as a number. In the last row the pair 11,x is reported and dropped while 10,2 still
    // fills the slip.
    const Case cases[] = {
        {"quorvasport://sports/sport/12", Sports{SportsDestination::SportDetails{12}}, ""},
        {"quorvasport://sports/sport/12a", Sports{}, "Ignoring link sport id \"12a\""},
        {"quorvasport://sports/comp/%2012", Sports{}, "Ignoring link competition id \" 12\""},
        {"quorvasport://sports/team/x", Sports{}, ""},
        {"quorvasport://event/99999999999999999999", Home{}, "Ignoring link event id \"99999999999999999999\""},
        {"quorvasport://event/7?marketId=7.5", match(7, std::nullopt, std::nullopt), "Ignoring link marketId \"7.5\""},
        {"quorvasport://betslip?bet_type=0&market_id=10,2&market_id=11,x", cart(DematPrefill::Single{{{10, 2}}}),
         "Ignoring link pos \"x\""},
    };
    // The logger is shared by the whole process, so existing sinks are removed first to leave this
    // stream as the only output. The level is warning, so lower-level messages can't disturb the
    // rows that expect nothing.
    std::ostringstream console;
    platform::Logger::shared().removeAllSinks();
    platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::warning);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Empties the stream, so a line logged for the previous link can't satisfy or spoil this
        // row.
        console.str("");
        EXPECT_EQ(DeepLinkURLToDestinationMapping::destination(platform::Url::fromString(c.link)), c.expected);
        // Pushes out anything the logger still holds before the stream is read.
        platform::Logger::shared().flush();
        if (c.line.empty()) {
            EXPECT_EQ(console.str(), "");
        } else {
            // Looks for the text anywhere in the output, so whatever the logger puts around the
            // message doesn't matter.
            EXPECT_NE(console.str().find(c.line), std::string::npos) << console.str();
        }
    }
    // The sink writes to a local stream, so it has to be gone before this function returns.
    platform::Logger::shared().removeAllSinks();
}

// Each link goes just past one limit and would otherwise open a screen: sports with unknown
// segments, promos with unknown items, and kowlet with a url. Getting no destination therefore
// shows that the limit itself refused it.
TEST(DeepLinkURLToDestinationMapping, OversizedLinks_NameNoScreen) {
    std::string segments = "quorvasport://sports";
    // Counting up to and including the maximum adds one segment more than allowed; the query loop
    // below does the same with items.
    for (std::size_t i = 0; i <= DeepLinkURLToDestinationMapping::kMaximumPathSegments; ++i) segments += "/s";
    std::string items = "quorvasport://promos?";
    for (std::size_t i = 0; i <= DeepLinkURLToDestinationMapping::kMaximumQueryItems; ++i) items += "a=1&";
    // The value alone is as long as the whole link may be, so the text in front of it takes the
    // link over the limit.
    const std::string longLink =
        "quorvasport://kowlet?url=" + std::string(DeepLinkURLToDestinationMapping::kMaximumLength, 'a');
    expectMapping({{segments, std::nullopt}, {items, std::nullopt}, {longLink, std::nullopt}});
}

// Equality must look at both the chosen alternative and its contents, since the table tests above
// rely on it to tell destinations apart.
TEST(AppCoordinatorDestination, Equality_ComparesCaseAndPayloads) {
    const AppCoordinatorDestination a = Home{HomeDestination::Match{1, std::nullopt, 2}};
    EXPECT_EQ(a, (AppCoordinatorDestination{Home{HomeDestination::Match{1, std::nullopt, 2}}}));
    // A market id of 0 is a real value and must not equal an absent one.
    EXPECT_NE(a, (AppCoordinatorDestination{Home{HomeDestination::Match{1, 0, 2}}}));
    EXPECT_NE(a, (AppCoordinatorDestination{Home{}}));
    // Neither type carries data, so only the alternative held by the variant tells them apart.
    EXPECT_NE((AppCoordinatorDestination{OpenBets{}}), (AppCoordinatorDestination{BoostedOdds{}}));
    EXPECT_EQ((AppCoordinatorDestination{TagCoConfig{"1", 6.0f}}), (AppCoordinatorDestination{TagCoConfig{"1", 6.0f}}));
    EXPECT_NE((AppCoordinatorDestination{TagCoConfig{"1", 6.0f}}), (AppCoordinatorDestination{TagCoConfig{"1", 6.5f}}));
    // Fails whenever an alternative is added or removed, so this number has to change along with
    // the variant.
    EXPECT_EQ(std::variant_size_v<AppCoordinatorDestination>, 35u);
    // An empty optional prints as nil, and the tab prints as stored, without adding one back.
    EXPECT_EQ(describe(a), "home(.match(1, nil, 2))");
    EXPECT_EQ(describe(AppCoordinatorDestination{Demat{DematDestination::MyCart{DematPrefill::Combined{{{10, 2}}}}}}),
              "demat(.myCart(.combined([(10, 2)])))");
    EXPECT_EQ(describe(AppCoordinatorDestination{SystemNotificationSettings{}}), "systemNotificationSettings");
    EXPECT_EQ(describe(AppCoordinatorDestination{CameraSettings{}}), "cameraSettings");
    // The pool game's way into the bet-slip area carries a bet-slip destination.
    using TombraSportsDestination::ShowGridsDetails;
    EXPECT_NE((TombraSportsCoordinatorDestination{ShowGridsDetails{1}}), (TombraSportsCoordinatorDestination{ShowGridsDetails{2}}));
    EXPECT_EQ((TombraSportsCoordinatorDestination{TombraSportsDestination::OpenGrids{}}),
              (TombraSportsCoordinatorDestination{TombraSportsDestination::OpenGrids{}}));
    // The same slip id with a different bet-slip type must compare unequal, so the type takes part
    // in equality even though the printed form below shows only the id.
    const TombraSportsDestination::Demat share{DematDestination::BetShare{"slip-1", BetSlipType::tombraSport("LF7")}};
    EXPECT_NE(share, (TombraSportsDestination::Demat{DematDestination::BetShare{"slip-1", BetSlipType::tombraSport("LF15")}}));
    EXPECT_NE(share, TombraSportsDestination::Demat{});
    EXPECT_EQ(describe(TombraSportsCoordinatorDestination{share}), ".demat(.betShare(slip-1))");
}

}  // namespace
}  // namespace quorva
