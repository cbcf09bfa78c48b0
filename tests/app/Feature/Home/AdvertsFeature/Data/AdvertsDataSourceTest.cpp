/*
 * Checks how the advert feed is decoded, how an HTTP result becomes either adverts or an error,
 * and what the cache keeps between fetches. The decoding tests pass JSON text straight to the
 * model, and the response test passes built results to the data source's static handler, so
 * neither needs a server. The last fixture starts a backend process, switches the answer it gives
 * and fetches through the repository. The rule running through all of it is all or nothing: one
 * bad advert refuses the whole answer, and a refused answer leaves the cached list as it was.
 */
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"

#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Utils/Logging/DLog.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// One advert of each kind, with the optional keys in every form they may take.
const char* kGoodFeed = R"([
  {"id": "a1", "title": "Le choc", "startDate": "2024-03-01T18:30:00.000+0100", "endDate": "2024-03-08T18:30:00.000+0100",
   "asset": {"id": "img", "path": "https://cdn.example/a.png", "meta": {"width": 750, "height": 400}, "alt": "Visuel"},
   "offer": {"type": "cote", "marketId": 77, "outcomePos": 2, "price": 2.5}},
  {"id": "a2", "title": "Voir", "startDate": "2024-03-01T00:00:00.000-0030", "endDate": null, "unknown": {"x": [1, 2]},
   "offer": {"type": "text", "content": "Go", "target": "deeplink", "url": "quorvasport://favorites", "price": null}},
  {"id": "a3", "title": "Boost", "startDate": "2024-02-29T23:59:59.999+0000",
   "offer": {"type": "coteboostee", "boostedOddsOfferId": 501, "beforePrice": 1.8, "newPrice": 2}},
  {"id": "a4", "title": "Sans marché", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "cote"}}
])";

// Builds the expected instants from UTC parts. The feed's dates carry an offset, so the expected
// hour differs from the written one: 18:30 at +0100 is utc(..., 17, 30, 0).
platform::Date utc(int y, unsigned m, unsigned d, int h, int min, int s, int ms = 0) {
    return std::chrono::sys_days(std::chrono::year(y) / m / d) + std::chrono::hours(h) + std::chrono::minutes(min) +
           std::chrono::seconds(s) + std::chrono::milliseconds(ms);
}

// The four adverts cover the three offer types, plus optional keys that are filled, null, missing
// or unknown. A null key must read exactly like a missing one, and keys the model doesn't know
// must not cause a failure.
TEST(AdvertDataModel, DecodeList_ReadsEveryKindAndIgnoresNullsAndExtraKeys) {
    const auto decoded = AdvertDataModel::decodeList(kGoodFeed);
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error();
    const auto& adverts = decoded.value();
    ASSERT_EQ(adverts.size(), 4U);
    EXPECT_EQ(adverts[0].id, "a1");
    EXPECT_EQ(adverts[0].text, "Le choc");
    EXPECT_EQ(adverts[0].startDate, utc(2024, 3, 1, 17, 30, 0));
    EXPECT_EQ(adverts[0].endDate, utc(2024, 3, 8, 17, 30, 0));
    EXPECT_EQ(adverts[0].image, (AdvertImageData{"img", "https://cdn.example/a.png", AdvertImageMetaData{750, 400}, "Visuel"}));
    EXPECT_EQ(adverts[0].offer.type, AdvertOfferType::cote);
    EXPECT_EQ(adverts[0].offer.marketId, 77);
    EXPECT_EQ(adverts[0].offer.outcomePos, 2);
    // A negative offset moves the instant forward: midnight at -0030 is 00:30 UTC on the same day.
    EXPECT_EQ(adverts[1].startDate, utc(2024, 3, 1, 0, 30, 0));
    EXPECT_EQ(adverts[1].endDate, std::nullopt);
    EXPECT_EQ(adverts[1].image, std::nullopt);
    EXPECT_EQ(adverts[1].offer.target, AdvertTargetType::deeplink);
    EXPECT_EQ(adverts[1].offer.price, std::nullopt);
    // Covers a real leap day and shows that the milliseconds survive decoding.
    EXPECT_EQ(adverts[2].startDate, utc(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(adverts[2].offer.boostedOddsOfferId, 501);
    // The feed writes this price as the integer 2, which must be accepted where a decimal number
    // is expected.
    EXPECT_EQ(adverts[2].offer.newPrice, 2.0);
    EXPECT_EQ(adverts[3].offer.marketId, std::nullopt) << "checked later, by the use case";

    // An empty list is a valid answer meaning no adverts, unlike the empty body refused in the
    // next test.
    const auto empty = AdvertDataModel::decodeList("[]");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().empty());
}

// Each row's advert is sent after a valid one, so a decoder that skipped the bad advert and kept
// the good one would fail here.
TEST(AdvertDataModel, DecodeList_OneBadAdvertRefusesTheWholeAnswer) {
    const std::string good = R"({"id": "ok", "title": "Bon", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}})";
    struct Row {
        const char* name;
        std::string advert;
    };
    // The rows cover missing required keys, unknown enum names, dates outside the one accepted
    // form, and values of the wrong JSON type. Less obvious ones: 2023 has no 29 February, and
    // 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit id and must be refused
    // instead of wrapping round.
    const std::vector<Row> rows{
        {"no id", R"({"title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}})"},
        {"null title", R"({"id": "x", "title": null, "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}})"},
        {"no start date", R"({"id": "x", "title": "t", "offer": {"type": "text"}})"},
        {"no offer", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100"})"},
        {"offer without type", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {}})"},
        {"unknown type", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "banner"}})"},
        {"unknown target", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text", "target": "popup"}})"},
        {"no milliseconds", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00Z", "offer": {"type": "text"}})"},
        {"zone letter", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000Z", "offer": {"type": "text"}})"},
        {"no such day", R"({"id": "x", "title": "t", "startDate": "2023-02-29T18:30:00.000+0100", "offer": {"type": "text"}})"},
        {"bad end date", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "endDate": "demain", "offer": {"type": "text"}})"},
        {"id is a number", R"({"id": 12, "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}})"},
        {"market id as text", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "cote", "marketId": "77"}})"},
        {"fractional position", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "cote", "outcomePos": 1.5}})"},
        {"id too large", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "cote", "marketId": 18446744073709551615}})"},
        {"price as text", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "cote", "price": "2,5"}})"},
        {"asset not an object", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "asset": "a.png", "offer": {"type": "text"}})"},
        {"width as text", R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "asset": {"meta": {"width": "750"}}, "offer": {"type": "text"}})"},
        {"not an object", R"("advert")"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto decoded = AdvertDataModel::decodeList("[" + good + ", " + row.advert + "]");
        EXPECT_TRUE(decoded.isFailure());
    }
    // Bodies that are not a list at all: empty, an object, a list wrapped in an object, a list cut
    // short, and a bare null.
    for (const std::string body : {"", "{}", "{\"adverts\": []}", "[1", "null"}) {
        SCOPED_TRACE(body);
        EXPECT_TRUE(AdvertDataModel::decodeList(body).isFailure());
    }
}

// Each of the three inputs is well-formed JSON with complete adverts, so a refusal can only come
// from the bound named in its message.
TEST(AdvertDataModel, DecodeList_RefusesAnswersPastItsBounds) {
    std::string deep = R"([{"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}, "extra": )";
    // The brackets sit inside the outer list and the advert object, so the nesting reaches
    // kMaxDepth + 2. They are closed again to keep the text valid, and an unknown key such as
    // "extra" is otherwise ignored.
    for (std::size_t i = 0; i < AdvertDataModel::kMaxDepth; ++i) deep += "[";
    for (std::size_t i = 0; i < AdvertDataModel::kMaxDepth; ++i) deep += "]";
    deep += "}]";
    EXPECT_TRUE(AdvertDataModel::decodeList(deep).isFailure()) << "nesting";

    std::string many = "[";
    // The <= is deliberate: it writes kMaxAdverts + 1 adverts, the smallest count that must be
    // refused.
    for (std::size_t i = 0; i <= AdvertDataModel::kMaxAdverts; ++i) {
        many += std::string(i ? "," : "") + R"({"id": "x", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}})";
    }
    many += "]";
    EXPECT_TRUE(AdvertDataModel::decodeList(many).isFailure()) << "count";

    // The id alone is kMaxBodyBytes long, so with the rest of the advert around it the body is
    // certain to exceed the limit.
    const std::string large = R"([{"id": ")" + std::string(AdvertDataModel::kMaxBodyBytes, 'x') +
                              R"(", "title": "t", "startDate": "2024-03-01T18:30:00.000+0100", "offer": {"type": "text"}}])";
    EXPECT_TRUE(AdvertDataModel::decodeList(large).isFailure()) << "size";
}

// Wraps a response as a successful transport result whatever its status. An HTTP error status is
// thus still a result with a value; only a failure to get an answer is an error result.
platform::HttpResult answer(int status, std::string body) {
    platform::HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    return platform::ok(std::move(response));
}

// Statuses 200 to 399 go on to decoding and others give apiStatus. The rows at 199, 200 and 399
// hold those edges in place.
TEST(AdvertsDataSource, HandleNetworkResponse_StatusDecodingAndTransport) {
    struct Row {
        const char* name;
        platform::HttpResult result;
        // The error expected from the handler; no value means that the response must be accepted.
        std::optional<AdvertsDataError> error;
    };
    // The 500 row carries a good feed to show that the status decides before the body is looked
    // at. The 304 row passes the status check, then fails on its empty body, so it reports
    // malformedJson and not apiStatus.
    const std::vector<Row> rows{
        {"200", answer(200, kGoodFeed), std::nullopt},
        {"399 passes the status check", answer(399, "[]"), std::nullopt},
        {"304 without body", answer(304, ""), AdvertsDataError::malformedJson},
        {"199", answer(199, "[]"), AdvertsDataError::apiStatus},
        {"404", answer(404, "[]"), AdvertsDataError::apiStatus},
        {"500", answer(500, kGoodFeed), AdvertsDataError::apiStatus},
        {"no network", platform::err(platform::HttpError::withCode(platform::HttpErrorCode::notConnectedToInternet)),
         AdvertsDataError::noInternet},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = AdvertsDataSource::handleNetworkResponse(row.result);
        if (row.error) {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error(), *row.error);
        } else {
            EXPECT_TRUE(result.isSuccess());
        }
    }
}

// The data source and the cache against the backend stand-in.
class AdvertsFeedEndToEndTest : public ::testing::Test {
protected:
    // Tells the backend which answer to give to later advert requests. It uses a transport of its
    // own, so the data source under test is not involved. The setting lasts until the next switch,
    // which is why the test must go back to "ok" before its last fetch.
    void switchAnswer(const std::string& answer) {
        auto transport = std::make_shared<platform::CurlHttpTransport>();
        platform::HttpRequest request;
        request.url = backend.url() + "/_test/adverts/answer?answer=" + answer;
        std::optional<int> status;
        // A transport failure is stored as 0 so that the wait ends at once and the comparison with
        // 200 reports it.
        transport->send(request, stack.queue, [&](platform::HttpResult result) { status = result ? result.value().statusCode : 0; });
        ASSERT_TRUE(stack.queue->runUntil([&] { return status.has_value(); }));
        ASSERT_EQ(status, 200);
    }
    // Waits for the completion, which must come after a refused answer too, since the test also
    // fetches while the backend gives bad answers. An ASSERT in a helper leaves only the helper,
    // not the calling test.
    void fetch(const std::optional<std::string>& previewId) {
        bool done = false;
        repository->fetchAdverts(previewId, "4.2.0", [&] { done = true; });
        ASSERT_TRUE(stack.queue->runUntil([&] { return done; }));
    }
    // Gives an empty list both for no cache and for an empty one, so the test checks has_value()
    // itself before the first fetch. value_or returns a new vector, which the loop keeps alive
    // while it runs.
    std::vector<std::string> cachedIds() const {
        std::vector<std::string> ids;
        for (const auto& advert : repository->adverts().value_or(std::vector<AdvertDataModel>{})) ids.push_back(advert.id);
        return ids;
    }

    // Declared in order of need: the stack reads the backend's URL, and the repository's data
    // source uses the stack.
    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    ConfigurationTestStack stack{backend.url()};
    std::shared_ptr<AdvertsRepository> repository =
        std::make_shared<AdvertsRepository>(std::make_shared<AdvertsDataSource>(stack.provider(), stack.configuration));
};

// The steps build on each other: the first fetch fills the cache, the next two must leave it
// unchanged, and the last must replace it.
TEST_F(AdvertsFeedEndToEndTest, ABadAdvertRefusesTheFeedAndTheCacheKeepsTheLastGoodOne) {
    EXPECT_FALSE(repository->adverts().has_value());
    fetch(std::nullopt);
    const auto good = cachedIds();
    // Without a filled list here, the later comparisons could pass by comparing two empty lists.
    ASSERT_GE(good.size(), 5U);
    // The preview advert must be absent when no id is sent; otherwise finding it at the end would
    // prove nothing.
    EXPECT_EQ(std::count(good.begin(), good.end(), "adv-preview"), 0);

    switchAnswer("bad-advert");
    fetch(std::nullopt);
    EXPECT_EQ(cachedIds(), good) << "one bad advert: nothing of the answer is kept";

    switchAnswer("500");
    fetch(std::nullopt);
    EXPECT_EQ(cachedIds(), good);

    switchAnswer("ok");
    fetch("avant-premiere");
    EXPECT_EQ(cachedIds().front(), "adv-preview") << "the preview id reaches the backend";
}

}  // namespace
}  // namespace quorva::test
