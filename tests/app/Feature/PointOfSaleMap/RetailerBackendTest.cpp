// The retailer search of quorva-backend read by the app's strict decoder: the shops around a
// centre, nearest first, and each failure form of the answer.
#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"
#include "app/Feature/PointOfSaleMap/Domain/RetailerSearchQuery.h"

#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quorva {
namespace {

// The default values stand for a request that got no HTTP answer: status 0 matches none of the
// statuses the tests expect.
struct Answer {
    int status = 0;
    std::string body;
};

// Turns the asynchronous send into a plain call. The transport delivers its result on the pumped
// queue, and runUntil works that queue until the result is there. The 60-second wait is longer
// than the request's own 30-second timeout, so a timeout can still arrive as a result instead of
// ending the wait.
Answer ask(const testsupport::BackendProcess& backend, const std::string& query) {
    platform::CurlHttpTransport transport;
    auto queue = std::make_shared<testsupport::PumpedQueue>();
    platform::HttpRequest request;
    request.url = backend.url() + "/vivuduzov/retailers?" + query;
    request.timeout = std::chrono::seconds(30);
    std::optional<platform::HttpResult> result;
    transport.send(request, queue, [&result](platform::HttpResult r) { result = std::move(r); });
    EXPECT_TRUE(queue->runUntil([&] { return result.has_value(); }, std::chrono::seconds(60)));
    if (!result || !result->isSuccess()) return {};
    return {result->value().statusCode, result->value().body};
}

// Great-circle distance by the haversine formula, with angles turned into radians and a mean Earth
// radius in metres. One degree of latitude comes to about 111,195 m. It is computed here so that
// the check does not lean on the app's own distance code.
double metres(const GpsCoordinates& a, const GpsCoordinates& b) {
    const double rad = M_PI / 180;
    const double h = std::pow(std::sin((b.latitude - a.latitude) * rad / 2), 2) +
                     std::cos(a.latitude * rad) * std::cos(b.latitude * rad) *
                         std::pow(std::sin((b.longitude - a.longitude) * rad / 2), 2);
    return 2 * 6371000.0 * std::asin(std::sqrt(h));
}

TEST(RetailerBackendTest, TheShopsAroundACentreNearestFirstWithinTheRadius) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    const GpsCoordinates paris{48.8566, 2.3522};
    const Answer answer = ask(backend, RetailerSearchQuery::text(paris));
    ASSERT_EQ(answer.status, 200);
    const auto shops = ZNTRetailerDataModel::decodeList(answer.body);
    ASSERT_TRUE(shops) << answer.body.substr(0, 300);
    // Twenty is the limit the query carries, so the small database must hold at least that many
    // shops within the radius of the centre.
    ASSERT_EQ(shops->size(), 20u);
    std::set<std::string> ids;
    double previous = 0;
    for (const auto& shop : *shops) {
        ASSERT_TRUE(shop.coordinates()) << shop.latitude << "," << shop.longitude;
        const double distance = metres(paris, *shop.coordinates());
        EXPECT_LE(distance, RetailerSearchQuery::kRadius);
        // A shop may come up to one metre nearer than the one before it, which absorbs small
        // differences in how distances are computed: 500.0 then 499.2 passes, 500.0 then 498.9
        // fails.
        EXPECT_GE(distance + 1, previous) << "nearest first";
        previous = distance;
        ids.insert(shop.id);
    }
    // A shop listed twice would leave the set smaller than the list.
    EXPECT_EQ(ids.size(), shops->size());
    // Open sea: an empty list, which is a valid answer.
    const Answer sea = ask(backend, RetailerSearchQuery::text({46.0, -5.0}));
    // Comparing with an empty list also proves that decoding succeeded, since a failed decode
    // holds no value and would not be equal.
    EXPECT_EQ(ZNTRetailerDataModel::decodeList(sea.body), std::vector<ZNTRetailerDataModel>{});
    // A query the server cannot read.
    EXPECT_EQ(ask(backend, "d=1&limit=20&r=10000&t=ps&x=abc&y=2").status, 400);
}

TEST(RetailerBackendTest, EachFailureFormOfTheAnswer) {
    struct Case {
        const char* answer;
        int status;
        bool decodes;
    };
    // Status and decoding are checked apart because one does not settle the other:
    // "number-coordinates" answers 200 and is still refused, while "empty" answers 200 and
    // decodes.
    for (const Case& c : {Case{"500", 500, false}, Case{"no-content", 204, false},
                          Case{"number-coordinates", 200, false}, Case{"empty", 200, true}}) {
        SCOPED_TRACE(c.answer);
        // The form of the answer is fixed by a start argument, so each case needs a backend
        // process of its own.
        testsupport::BackendProcess backend({"--db-profile", "small", "--retailers-answer", c.answer});
        const Answer answer = ask(backend, RetailerSearchQuery::text({48.8566, 2.3522}));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(ZNTRetailerDataModel::decodeList(answer.body).has_value(), c.decodes);
    }
}

}  // namespace
}  // namespace quorva
