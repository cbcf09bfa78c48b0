/*
 * Feeds hand-written JSON and HTTP results to the promotion decoders and to the static response
 * handlers of the two data sources. Handlers look at the transport result and the status as well
 * as the body, so tests vary one of these while keeping the others valid. Decoding is all or
 * nothing: one bad entry refuses the list, whereas absent or null optional fields are accepted.
 * The last test covers the shortened text made from a refused body.
 */
#include "app/Feature/Promos/Data/LastPromoDataModel.h"
#include "app/Feature/Promos/Data/PromosDataSource.h"
#include "app/Feature/Promos/Data/PromosResponseHandling.h"
#include "app/Feature/Promos/Data/PromotionDataModel.h"
#include "app/Feature/PromosPages/Data/PromosPagesDataSource.h"
#include "app/Feature/PromosPages/Data/PromotionPageDataModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace quorva::test {
namespace {

// Builds a result that got through the transport, whatever its status; transport failures are made
// separately with platform::err.
platform::HttpResult answer(int status, std::string body) {
    platform::HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    return platform::ok(std::move(response));
}

// The argument goes between the brackets as it is, so a caller can pass several objects separated
// by commas.
std::string list(const std::string& promotion) { return R"({"promotions": [)" + promotion + "]}"; }

TEST(PromotionDataModel, ReadsEveryFieldNullsAsAbsentAndKeepsOrder) {
    // The first entry fills the optional fields and the second leaves them null or out. The
    // unknown keys "extra" and "total" must not cause a refusal.
    const auto decoded = PromotionDataModel::decodeResponse(R"({"promotions": [
      {"id": "p1", "title": "Bonus", "category": "offers", "startDate": "not a date", "endDate": "2024-01-01",
       "active": false, "linkApp": {"type": "webView", "url": "https://quorva.example/p1"},
       "asset": {"path": "https://cdn.quorva.example/p1.png"}, "extra": [1]},
      {"id": "p2", "title": "Sans lien", "active": null, "category": null, "linkApp": {"url": "quorvasport://home"}}
    ], "total": 2})");
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error();
    ASSERT_EQ(decoded.value().size(), 2U);
    const auto& first = decoded.value()[0];
    EXPECT_EQ(first.id, "p1");
    EXPECT_EQ(first.category, "offers");
    // Dates stay plain text in this model, so even this value decodes.
    EXPECT_EQ(first.startDate, "not a date");
    // An explicit false stays distinct from an absent value, which the second entry reads as
    // nullopt.
    EXPECT_EQ(first.active, false);
    EXPECT_EQ(first.linkApp, (LinkApp{PromoActionType::webView, "https://quorva.example/p1"}));
    EXPECT_EQ(first.asset, PromoAsset{"https://cdn.quorva.example/p1.png"});
    const auto& second = decoded.value()[1];
    EXPECT_EQ(second.active, std::nullopt);
    EXPECT_EQ(second.category, std::nullopt);
    // A link without a type is kept with its address; only a type that is present but unknown is
    // refused, as the next test shows.
    EXPECT_EQ(second.linkApp, (LinkApp{std::nullopt, "quorvasport://home"}));
    EXPECT_EQ(second.asset, std::nullopt);

    const auto empty = PromotionDataModel::decodeResponse(R"({"promotions": []})");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().empty());
}

TEST(PromotionDataModel, OneBadPromotionRefusesTheWholeList) {
    // Placed ahead of the faulty entry in the list rows, to show that a valid promotion does not
    // save the rest.
    const std::string good = R"({"id": "ok", "title": "Bon"})";
    const struct {
        const char* name;
        std::string body;
    } rows[] = {
        {"missing title", list(good + R"(, {"id": "x"})")},
        {"null title", list(good + R"(, {"id": "x", "title": null})")},
        {"unknown linkApp.type", list(good + R"(, {"id": "x", "title": "t", "linkApp": {"type": "popup"}})")},
        {"linkApp.type in other case", list(good + R"(, {"id": "x", "title": "t", "linkApp": {"type": "WebView"}})")},
        {"active as text", list(good + R"(, {"id": "x", "title": "t", "active": "true"})")},
        {"asset without path", list(good + R"(, {"id": "x", "title": "t", "asset": {}})")},
        {"id as number", list(good + R"(, {"id": 4, "title": "t"})")},
        {"no promotions key", R"({"items": []})"},
        {"top-level array", "[" + good + "]"},
        {"empty body", ""},
        {"not JSON", "<html>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(PromotionDataModel::decodeResponse(row.body).isFailure());
        // Status 200 rules out a status error, so malformedJson can only come from the body.
        EXPECT_EQ(PromosDataSource::handleSuccessfulResponse(answer(200, row.body)), PromosResult(platform::err(PromosDataError::malformedJson)));
    }
}

TEST(LastPromoDataModel, AbsentIdForEmptyObjectAndNull) {
    const struct {
        const char* body;
        std::optional<std::string> id;
        bool malformed;
    } rows[] = {
        {R"({"id": "42"})", "42", false},
        {"{}", std::nullopt, false},
        {R"({"id": null})", std::nullopt, false},
        {R"({"id": 42})", std::nullopt, true},
        {"", std::nullopt, true},
        {"[]", std::nullopt, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        // An object with no id is a success carrying nullopt, while a numeric id such as 42 is
        // refused instead of being turned into text.
        const auto result = PromosDataSource::handleLastPromoSuccessfulResponse(answer(200, row.body));
        if (row.malformed) {
            EXPECT_EQ(result, LastPromoResult(platform::err(PromosDataError::malformedJson)));
        } else {
            EXPECT_EQ(result, LastPromoResult(platform::ok(LastPromoDataModel{row.id})));
        }
    }
}

TEST(PromosDataSource, StatusesAndTransportFailures) {
    const std::string body = R"({"promotions": []})";
    EXPECT_TRUE(PromosDataSource::handleSuccessfulResponse(answer(304, body)).isSuccess()) << "redirect range passes";
    EXPECT_TRUE(PromosDataSource::handleSuccessfulResponse(answer(399, body)).isSuccess());
    // Values on both sides of the limits: 199 and 400 fail where 399 passed. The bodies are valid
    // for their own source, so only the status can be the cause.
    for (const int status : {199, 400, 404, 500}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(PromosDataSource::handleSuccessfulResponse(answer(status, body)), PromosResult(platform::err(PromosDataError::apiStatus)));
        EXPECT_EQ(PromosPagesDataSource::handleSuccessfulResponse(answer(status, "[]")),
                  PromosPagesResult(platform::err(PromosDataError::apiStatus)));
    }
    // Here there is no response at all, and both handlers must report noInternet rather than a
    // status or JSON error.
    const platform::HttpResult offline = platform::err(platform::HttpError::withCode(platform::HttpErrorCode::notConnectedToInternet));
    EXPECT_EQ(PromosDataSource::handleSuccessfulResponse(offline), PromosResult(platform::err(PromosDataError::noInternet)));
    EXPECT_EQ(PromosDataSource::handleLastPromoSuccessfulResponse(offline), LastPromoResult(platform::err(PromosDataError::noInternet)));
}

TEST(PromotionPageDataModel, DatesNeedMillisecondsAndAnOffset) {
    const auto decoded = PromotionPageDataModel::decodeList(R"([
      {"id": "a", "title": "A", "endDate": "2023-05-01T18:00:00.000+0200", "eventIds": [7, 7, 3], "competitionIds": []},
      {"id": "b", "title": "B", "endDate": "2023-05-01T16:00:00.000+0000", "startDate": null, "minAppVersion": "3.1"}
    ])");
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error();
    const auto& pages = decoded.value();
    // 18:00 at +0200 and 16:00 at +0000 are one instant, so the offset has been applied and not
    // just skipped over.
    EXPECT_EQ(pages[0].endDate, pages[1].endDate) << "the same moment";
    // The ids form a set: 7, 7, 3 becomes {3, 7}, so repeats and order are lost.
    EXPECT_EQ(pages[0].eventIds, (std::set<std::int64_t>{3, 7}));
    // An empty array stays a present, empty set, unlike the missing key checked on the next line,
    // which gives nullopt.
    EXPECT_EQ(pages[0].competitionIds, std::set<std::int64_t>{});
    EXPECT_EQ(pages[1].eventIds, std::nullopt);

    // Each body has one fault. The date rows show that an ISO date is still refused without
    // milliseconds or with Z in place of a numeric offset.
    const struct {
        const char* name;
        const char* body;
    } refused[] = {
        {"no milliseconds", R"([{"id": "a", "title": "A", "endDate": "2023-05-01T18:00:00+0200"}])"},
        {"zone letter", R"([{"id": "a", "title": "A", "endDate": "2023-05-01T18:00:00.000Z"}])"},
        {"missing title", R"([{"id": "a"}])"},
        {"unknown linkApp.type", R"([{"id": "a", "title": "A", "linkApp": {"type": "popup"}}])"},
        {"text in eventIds", R"([{"id": "a", "title": "A", "eventIds": ["7"]}])"},
        {"fraction in eventIds", R"([{"id": "a", "title": "A", "eventIds": [7.5]}])"},
        {"object body", R"({"pages": []})"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(PromotionPageDataModel::decodeList(row.body).isFailure());
    }
}

TEST(PromosResponseHandling, QuotesOnlyTheStartOfARefusedBody) {
    const std::string longBody(5000, 'x');
    const auto quoted = PromosResponseHandling::quotedBody(longBody);
    // The ellipsis marks the cut and comes on top of the byte limit. The 5000 bytes are there to
    // exceed that limit.
    EXPECT_EQ(quoted, std::string(PromosResponseHandling::kQuotedBodyBytes, 'x') + "…");
    EXPECT_EQ(PromosResponseHandling::quotedBody("[oops"), "[oops");
    // These two bytes are not valid UTF-8, so a fixed text stands in for the body.
    EXPECT_EQ(PromosResponseHandling::quotedBody("\xff\xfe"), "[failed to decode data]");
    // A cut never splits a character.
    const std::string accents = std::string(PromosResponseHandling::kQuotedBodyBytes - 1, 'a') + "é" + "tail";
    // "é" takes two bytes in UTF-8 and starts on the last one allowed, so a plain cut would halve
    // it. It is dropped whole, leaving one byte less than the limit before the ellipsis.
    EXPECT_EQ(PromosResponseHandling::quotedBody(accents), std::string(PromosResponseHandling::kQuotedBodyBytes - 1, 'a') + "…");
}

}  // namespace
}  // namespace quorva::test
