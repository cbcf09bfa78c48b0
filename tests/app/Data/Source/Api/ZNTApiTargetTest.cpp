/*
 * Checks how each kind of API request becomes HTTP: its method, timeout, cache policy, headers,
 * query, body and the largest answer it accepts. The first tests ask the target directly and need
 * no network. The wire tests send targets through a real provider and transport to a backend
 * process, whose echo page returns what it received as JSON for comparison. Time is fixed at
 * 1700000000 seconds throughout, so the Date header can be compared as exact text.
 */
#include "app/Data/Source/Api/ApiAnswerLimit.h"
#include "app/Data/Source/Api/HttpDateFormatter.h"
#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/Api/ZNTApiTarget.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "platform/net/CurlHttpTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace quorva {
namespace {

using Target = ZNTApiTarget;

// Takes seconds since the start of 1970 in UTC, so at(0) is midnight on 1 January 1970.
platform::Date at(std::int64_t seconds) { return platform::Date(std::chrono::seconds(seconds)); }

TEST(HttpDateFormatterTest, String_EnglishNamesInGmt) {
    // 1700000000 seconds are 19675 whole days and 80000 seconds, which is 22:13:20. The zone is
    // written as a numeric offset, not as the letters GMT.
    EXPECT_EQ(HttpDateFormatter::shared().string(at(1700000000)), "Tue, 14 Nov 2023 22:13:20 +0000");
    EXPECT_EQ(HttpDateFormatter::shared().string(at(0)), "Thu, 01 Jan 1970 00:00:00 +0000");
}

TEST(ZNTApiTargetTest, TimeoutCachePolicyAndMethodPerCase) {
    struct Case {
        const char* name;
        Target::Api api;
        double timeout;
        platform::CachePolicy policy;
        platform::HttpMethod method;
    };
    using platform::CachePolicy;
    using platform::HttpMethod;
    // The rows with 3 and 5 seconds depart from the 10 of the others, the archive is the one that
    // bypasses the local cache, and the quick pick and the cart are the ones sent with POST.
    const Case cases[] = {
        {"sqlite", Target::Sqlite{}, 10, CachePolicy::reloadIgnoringLocalCacheData, HttpMethod::get},
        {"retailers", Target::Retailers{1, 2}, 5, CachePolicy::useProtocolCachePolicy, HttpMethod::get},
        {"estimator", Target::TombraReportEstimator{"1"}, 3, CachePolicy::useProtocolCachePolicy, HttpMethod::get},
        {"quick pick", Target::TombraQuickPick{"m", "f"}, 3, CachePolicy::useProtocolCachePolicy, HttpMethod::post},
        {"post cart", Target::PostCart{"x", 150}, 10, CachePolicy::useProtocolCachePolicy, HttpMethod::post},
        {"promos", Target::Promos{}, 10, CachePolicy::useProtocolCachePolicy, HttpMethod::get},
        {"georestriction", Target::Georestriction{}, 10, CachePolicy::useProtocolCachePolicy, HttpMethod::get},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target{platform::Url("https://b.example/x"), c.api};
        // The timeouts are small whole numbers, which a double holds exactly, so comparing for
        // equality is sound.
        EXPECT_EQ(target.timeoutInterval(), c.timeout);
        EXPECT_EQ(target.cachePolicy(), c.policy);
        EXPECT_EQ(target.method(), c.method);
    }
}

TEST(ApiAnswerLimitTest, EveryCaseHasABound) {
    struct Case {
        const char* name;
        Target::Api api;
        std::uint64_t limit;
    };
    // The first two rows are the same kind of request: a bound given by the caller, here 1000
    // bytes, wins over the default of 256 MiB. The JSON answers share 512 KiB, which is 524288
    // bytes.
    const Case cases[] = {
        {"archive as its caller bounds it", Target::Sqlite{std::nullopt, nullptr, 1000, std::nullopt}, 1000},
        {"archive by default", Target::Sqlite{}, 256u * 1024 * 1024},
        {"cart picture", Target::PostCart{"x", 1}, 4u * 1024 * 1024},
        {"promos", Target::Promos{}, 512u * 1024},
        {"adverts", Target::Adverts{}, 512u * 1024},
        {"server date", Target::ServerDate{}, 512u * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApiAnswerLimit::forTarget(Target{platform::Url("https://b.example/x"), c.api}), c.limit);
    }
}

TEST(ZNTApiTargetTest, Headers_CommonThreeThenCaseChanges) {
    // Builds the headers for a fixed moment, so the cases differ only in the target.
    const auto headers = [](Target::Api api) {
        return Target{platform::Url("https://b.example/x"), std::move(api)}.headers(at(1700000000));
    };
    const platform::HttpHeaders common{
        {"Accept-Language", "fr-FR"}, {"Accept", "application/json"}, {"Date", "Tue, 14 Nov 2023 22:13:20 +0000"}};
    // The whole set is compared, so a fourth header on this target would fail the test as well.
    EXPECT_EQ(headers(Target::ServerDate{}), common);
    EXPECT_EQ(platform::findHeader(headers(Target::Maintenance{}), "Content-Type"), "application/json");
    EXPECT_FALSE(platform::findHeader(headers(Target::Georestriction{}), "Content-Type"));
    EXPECT_FALSE(platform::findHeader(headers(Target::Sqlite{}), "If-None-Match"));
    // The quotation marks belong to the entity tag and must reach the header unchanged. Without a
    // tag, as in the line above, the header is left out altogether and not sent empty.
    EXPECT_EQ(platform::findHeader(headers(Target::Sqlite{"\"abc\""}), "If-None-Match"), "\"abc\"");
    EXPECT_EQ(platform::findHeader(headers(Target::Sqlite{}), "Accept"), "*/zip");
    EXPECT_EQ(platform::findHeader(headers(Target::PostCart{"b", 1}), "Accept"), "image/png");
    // This target brings its own date and agent, and its date must replace the common one that the
    // given moment would produce.
    const auto wagers = headers(Target::Wagers{"1", "t", "Mon, 01 Jan 2024 00:00:00 +0000", "Agent/1"});
    EXPECT_EQ(platform::findHeader(wagers, "Date"), "Mon, 01 Jan 2024 00:00:00 +0000");
    EXPECT_EQ(platform::findHeader(wagers, "User-Agent"), "Agent/1");
}

// Requests through the provider, compared with what the backend received.
class ZNTApiTargetWireTest : public ::testing::Test {
protected:
    // One backend process serves the whole suite, while the provider, queue and clock are made
    // anew for each test.
    static void SetUpTestSuite() { s_backend = std::make_unique<testsupport::BackendProcess>(); }
    static void TearDownTestSuite() { s_backend.reset(); }

    // Sends the target over HTTP and waits by running the queue the provider was given. Tests that
    // expect a failure or a body that is not JSON use this directly, and the others go through
    // send().
    platform::HttpResult result(const std::string& path, Target::Api api) {
        const Target target{platform::Url(s_backend->url() + path), std::move(api)};
        std::optional<platform::HttpResult> result;
        m_provider.request(target, [&](platform::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(m_queue->runUntil([&] { return result.has_value(); }));
        if (!result) {
            // When the wait ends without an answer, the caller gets a failure with the code
            // unknown, and the empty optional is not read.
            return platform::HttpResult::failure(platform::HttpError::withCode(platform::HttpErrorCode::unknown, {}));
        }
        return std::move(*result);
    }
    // Works only for paths that answer with JSON, as the body is parsed without looking at its
    // type. A failed request gives a null value.
    nlohmann::json send(const std::string& path, Target::Api api) {
        const auto answer = result(path, std::move(api));
        if (answer.isFailure()) return {};
        return nlohmann::json::parse(answer.value().body);
    }
    // The echo lists headers as pairs of name and value. The first pair whose name matches is
    // returned, or nothing when the header was not received.
    static std::optional<std::string> header(const nlohmann::json& echo, const std::string& name) {
        for (const auto& pair : echo["headers"]) {
            if (platform::headerNamesEqual(pair[0].get<std::string>(), name)) return pair[1].get<std::string>();
        }
        return std::nullopt;
    }

    static std::unique_ptr<testsupport::BackendProcess> s_backend;
    std::shared_ptr<testsupport::PumpedQueue> m_queue = std::make_shared<testsupport::PumpedQueue>();
    // This is the moment the expected Date header of 22:13:20 stands for.
    std::shared_ptr<platform::ManualClock> m_clock =
        std::make_shared<platform::ManualClock>(platform::Date(std::chrono::seconds(1700000000)));
    // Declared after the queue and the clock because its initialiser uses both, and members are
    // initialised in the order of declaration.
    MoyaProvider m_provider{std::make_shared<platform::CurlHttpTransport>(), m_queue, m_clock,
                            MoyaPluginUtility::defaultPlugins()};
};
std::unique_ptr<testsupport::BackendProcess> ZNTApiTargetWireTest::s_backend;

TEST_F(ZNTApiTargetWireTest, QueryInAscendingOrderWithBooleansAsDigits) {
    struct Case {
        const char* name;
        Target::Api api;
        std::string query;
    };
    // The parameters are sorted by name, so the retailers query runs d, limit, r, t, x, y. A space
    // becomes %20 and an ampersand %26, so t&k stays one value and does not start a new parameter.
    // An absent preview leaves its parameter out.
    const Case cases[] = {
        {"adverts without preview", Target::Adverts{std::nullopt, "1.0.0"}, "appVersion=1.0.0&channel=ios"},
        {"adverts with preview", Target::Adverts{"p 1", "1.0.0"}, "appVersion=1.0.0&channel=ios&preview=p%201"},
        {"promos without preview", Target::Promos{}, "channel=ios&limit=50"},
        {"retailers", Target::Retailers{48.85, 2.35}, "d=1&limit=20&r=10000&t=ps&x=48.85&y=2.35"},
        {"estimator", Target::TombraReportEstimator{"1-X-2"}, "marks=1-X-2&winneronly=1"},
        {"wagers", Target::Wagers{"42", "t&k", "d", "ua"}, "token=t%26k&wagerNums=42"},
        {"last new", Target::PromosLastNew{}, "channel=ios"},
        {"maintenance", Target::Maintenance{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto echo = send("/_test/echo", c.api);
        EXPECT_EQ(echo["query"], c.query);
        EXPECT_EQ(echo["method"], "GET");
        EXPECT_EQ(header(echo, "Accept-Language"), "fr-FR");
        // Wagers sends the text it was given as its date, here just d, while the other targets
        // take the provider's clock.
        const bool ownDate = std::holds_alternative<Target::Wagers>(c.api);
        EXPECT_EQ(header(echo, "Date"), ownDate ? "d" : "Tue, 14 Nov 2023 22:13:20 +0000");
    }
}

TEST_F(ZNTApiTargetWireTest, QueryAppendsToTheUrlsOwnQuery) {
    const auto echo = send("/_test/echo?site=a", Target::PromosPages{"2.0"});
    // The URL's own parameter stays in front although site sorts after appVersion, so only the
    // added parameters are put in order.
    EXPECT_EQ(echo["query"], "site=a&appVersion=2.0&channel=ios");
}

TEST_F(ZNTApiTargetWireTest, AnswersPastTheTargetsBoundFailOnceInflated) {
    // This must equal the bound for Promos, the target each case below uses: 524288 bytes pass and
    // 524289 fail.
    constexpr std::uint64_t kJson = 512 * 1024;
    struct Case {
        const char* name;
        std::string path;
        bool fits;
    };
    // The gzip rows repeat the plain sizes because the bound counts inflated bytes. A bound on the
    // bytes received would let the compressed answer that is one byte too long through.
    const Case cases[] = {
        {"plain, at the bound", "/_test/bytes?size=" + std::to_string(kJson), true},
        {"plain, one past", "/_test/bytes?size=" + std::to_string(kJson + 1), false},
        {"gzip, at the bound", "/_test/gzip?size=" + std::to_string(kJson), true},
        {"gzip, one past", "/_test/gzip?size=" + std::to_string(kJson + 1), false},
        // Some 1 MiB on the wire.
        {"gzip inflating to 1 GiB", "/_test/gzip?size=1073741824", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = result(c.path, Target::Promos{});
        if (c.fits) {
            ASSERT_TRUE(answer.isSuccess()) << answer.error().detail;
            // For the gzip case this also shows that the body handed over is the inflated one.
            EXPECT_EQ(answer.value().body.size(), kJson);
        } else {
            ASSERT_TRUE(answer.isFailure());
            // The exact code is checked so that a lost connection or a timeout cannot pass for the
            // size limit.
            EXPECT_EQ(answer.error().code, platform::HttpErrorCode::dataLengthExceedsMaximum);
        }
    }
}

TEST_F(ZNTApiTargetWireTest, BodiesPathAndHeadersOfTheWritingCases) {
    // The length is given explicitly, so exactly these two bytes are sent. The echo reports the
    // body in hexadecimal, which lets bytes that are not text travel inside its JSON.
    const auto posted = send("/_test/echo", Target::PostCart{std::string("\x01\x02", 2), 150});
    EXPECT_EQ(posted["method"], "POST");
    EXPECT_EQ(posted["query"], "size=150");
    EXPECT_EQ(posted["bodyHex"], "0102");
    EXPECT_EQ(header(posted, "Content-Type"), "application/json");
    EXPECT_EQ(header(posted, "Accept"), "image/png");

    const auto quickPick = send("/_test/echo", Target::TombraQuickPick{"flash", "7"});
    // The first field of the target becomes quickpick_mode and the second formula. The keys stand
    // in ascending order, the reverse of the fields, and the comparison below is byte for byte.
    const std::string body = R"({"formula":"7","quickpick_mode":"flash"})";
    std::string hex;
    // The characters are taken as unsigned, so the shift cannot give a negative index. The opening
    // brace, 0x7b, becomes the digits 7 and b.
    for (unsigned char ch : body) {
        static constexpr char digits[] = "0123456789abcdef";
        hex += digits[ch >> 4];
        hex += digits[ch & 15];
    }
    EXPECT_EQ(quickPick["bodyHex"], hex);

    // The cart identifier becomes one more path component.
    const auto cart = send("/_test", Target::GetCart{"echo"});
    // The URL ended in /_test, so the echo page can be reached only if the identifier was joined
    // on with a slash.
    EXPECT_EQ(cart["path"], "/_test/echo");
}

}  // namespace
}  // namespace quorva
