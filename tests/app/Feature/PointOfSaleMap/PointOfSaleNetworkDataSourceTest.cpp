// The retailer search as it leaves (its address, query and time-out) and each outcome of the
// answer; then the labels of the map's reports.
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleNetworkDataSource.h"
#include "app/Feature/PointOfSaleMap/Data/PointOfSaleTrackingRepository.h"

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"

#include "platform/logging/Logger.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorva {
namespace {

// Sends a retailer search through the real provider and data source over a fake transport, then
// compares what left and what came back. One JSON retailer serves as the valid shop, and the
// failing answers are variations on it or on the text around it. The outcome table checks the
// result handed to the caller together with the line written to the shared logger, so every case
// sets up the sinks and the answer before it searches. A separate test sends the three map reports
// to recording data sources.
const std::string kRetailer =
    R"({"ID":"1","ADRESSE":"12 rue de la Paix","CENTRE_DE_PAIEMENT":false,"CX":"48.8566","CY":"2.3522",)"
    R"("ENSEIGNE":"Bar & Tabac","FERME":"","HEURE_FERM_MATIN":"","HEURE_FERM_SOIR":"","HEURE_OUV_MATIN":"",)"
    R"("HEURE_OUV_SOIR":"","OFFRE_ZARVO":true,"OFFRE_ZARVO_LIVE":false,"OFFRE_BORNE_SPORT":true,"OFFRE_EN_LIGNE":false,)"
    R"("OFFRE_QUORVA_SPORT":true,"OFFRE_TIRAGE":true})";

class PointOfSaleNetworkDataSourceTest : public ::testing::Test {
protected:
    // Runs one search to its end. The transport must have been given its answer beforehand;
    // provider and data source are made anew, so nothing they hold passes from one table case to
    // the next.
    RetailerResult search(const GpsCoordinates& centre) {
        auto provider = std::make_shared<MoyaProvider>(m_transport, m_stack.queue, m_stack.clock, MoyaPluginUtility::defaultPlugins());
        PointOfSaleNetworkDataSource source(provider, m_stack.configuration);
        std::optional<RetailerResult> result;
        // The callback writes to a local by reference, so the queue has to run until the answer is
        // in before this method returns.
        source.getRetailers(centre, [&](RetailerResult r) { result = std::move(r); });
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return result.has_value(); }));
        // The fallback applies only when no answer came, which the check above has already
        // reported. No case expects notFarEnough, so it cannot pass for a good result.
        return result.value_or(RetailerResultError::notFarEnough);
    }

    test::ConfigurationTestStack m_stack{"http://127.0.0.1:9/"};
    std::shared_ptr<test::FakeHttpTransport> m_transport = std::make_shared<test::FakeHttpTransport>();
};

TEST_F(PointOfSaleNetworkDataSourceTest, TheRequestCarriesTheCentreInItsFixedQuery) {
    m_transport->respond(200, "[]");
    search({48.8566, 2.3522});
    const auto requests = m_transport->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, platform::HttpMethod::get);
    // The latitude travels as x and the longitude as y, the reverse of the usual map axes, just as
    // CX is the latitude in the answers. The parameters are compared in alphabetical order, as
    // part of one exact string.
    EXPECT_EQ(requests[0].url, "http://127.0.0.1:9/vivuduzov/retailers?d=1&limit=20&r=10000&t=ps&x=48.8566&y=2.3522");
    EXPECT_EQ(requests[0].timeout, std::chrono::seconds(5));
}

TEST_F(PointOfSaleNetworkDataSourceTest, EachOutcomeOfTheAnswer) {
    struct Case {
        const char* name;
        std::optional<platform::HttpError> failure;
        int status;
        std::string body;
        // Either the number of shops read or the error expected. The sizes in the table are
        // written as std::size_t{1} so that they pick the first alternative.
        std::variant<std::size_t, RetailerResultError> expected;
        // What the error line logged names: the decoder's own error, where it found it.
        std::string logged;
    };
    std::string noFlag = kRetailer;
    // The 19 is the length of "OFFRE_TIRAGE":true with its quotes: 14 for the quoted key, 1 for
    // the colon, 4 for the value. The replacement turns a boolean into text and leaves the rest of
    // the shop valid.
    noFlag.replace(noFlag.find(R"("OFFRE_TIRAGE":true)"), 19, R"("OFFRE_TIRAGE":"oui")");
    // One bad shop fails the whole answer: with a good first shop and a bad second, the result is
    // an error that names index 1, not a list of one. A 302 is read like a 200, while 404 and 500
    // are refused by status, even when the body is a valid empty list.
    const std::vector<Case> cases{
        {"one shop", std::nullopt, 200, "[" + kRetailer + "]", std::size_t{1}, ""},
        {"no shop", std::nullopt, 200, "[]", std::size_t{0}, ""},
        {"a redirect's body is read", std::nullopt, 302, "[" + kRetailer + "]", std::size_t{1}, ""},
        {"no content", std::nullopt, 204, "", RetailerResultError::malformedJson,
         "Error while parsing JSON response dataCorrupted: the body is empty"},
        {"latitude as a number", std::nullopt, 200, "[" + std::string(R"({"ID":"1","ADRESSE":"a","CENTRE_DE_PAIEMENT":true,"CX":48.85})") + "]",
         RetailerResultError::malformedJson,
         "Error while parsing JSON response typeMismatch \"CX\": expected a string, found number at index 0"},
        {"a flag as text in the second shop", std::nullopt, 200, "[" + kRetailer + "," + noFlag + "]",
         RetailerResultError::malformedJson,
         "Error while parsing JSON response typeMismatch \"OFFRE_TIRAGE\": expected a boolean, found string at index 1"},
        {"a key missing", std::nullopt, 200, R"([{"ID":"1"}])", RetailerResultError::malformedJson,
         "Error while parsing JSON response keyNotFound \"ADRESSE\" at index 0"},
        {"not JSON", std::nullopt, 200, "<html>", RetailerResultError::malformedJson,
         "Error while parsing JSON response dataCorrupted: invalid JSON"},
        {"nested past the bound", std::nullopt, 200, std::string(64, '[') + std::string(64, ']'), RetailerResultError::malformedJson,
         "Error while parsing JSON response dataCorrupted: JSON nested deeper than 8 levels"},
        {"an object", std::nullopt, 200, "{}", RetailerResultError::malformedJson,
         "Error while parsing JSON response typeMismatch: expected an array, found object"},
        {"not found", std::nullopt, 404, "[]", RetailerResultError::apiStatus, "Api status error: statusCode(404)"},
        {"server error", std::nullopt, 500, "", RetailerResultError::apiStatus, "Api status error: statusCode(500)"},
        {"time-out", platform::HttpError::withCode(platform::HttpErrorCode::timedOut), 0, "", RetailerResultError::noInternet, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream console;
        // The logger is shared by the whole process. Clearing it first keeps earlier sinks out,
        // and with them the lines of other cases.
        platform::Logger::shared().removeAllSinks();
        platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::error);
        m_transport->respond(c.status, c.body);
        // Set after respond, so the next request ends in the transport's failure rather than in an
        // answer.
        if (c.failure) m_transport->failNextWith(*c.failure);
        const RetailerResult result = search({48.8566, 2.3522});
        // The lines must have reached the stream before it is read. The sink is then removed
        // because it writes to a stream local to this pass of the loop.
        platform::Logger::shared().flush();
        platform::Logger::shared().removeAllSinks();
        if (const auto* count = std::get_if<std::size_t>(&c.expected)) {
            const auto* shops = std::get_if<std::vector<ZNTRetailerDataModel>>(&result);
            // Stops the test here when the result is an error, since the next line reads through
            // the pointer.
            ASSERT_NE(shops, nullptr);
            EXPECT_EQ(shops->size(), *count);
        } else {
            ASSERT_TRUE(std::holds_alternative<RetailerResultError>(result));
            EXPECT_EQ(std::get<RetailerResultError>(result), std::get<RetailerResultError>(c.expected));
        }
        // No text in the table means silence is required: a time-out gives noInternet without an
        // error line.
        if (c.logged.empty()) {
            EXPECT_EQ(console.str(), "");
        } else {
            // The decoder's message is looked for inside the output, as the logger may put text of
            // its own around it.
            EXPECT_NE(console.str().find(c.logged), std::string::npos) << console.str();
        }
    }
}

TEST(PointOfSaleTrackingRepositoryTest, TheLabelsOfEachReport) {
    const auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    const auto batch = std::make_shared<test::RecordingBatchTrackingDataSource>();
    PointOfSaleTrackingRepository repository(analytics, batch);
    repository.trackPage();
    repository.trackNavigateToRetailer();
    // The distance is passed as a number and reported as the text "142".
    repository.trackDistance(142);

    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "carte_zentrovas");
    EXPECT_EQ(analytics->screens[0].chapters, std::vector<std::string>{"carte"});
    EXPECT_EQ(analytics->screens[0].level2, 5);
    EXPECT_EQ(batch->descriptions(), std::vector<std::string>{"visited_page[zentrovas]"});
    EXPECT_EQ(analytics->clicks, (std::vector<test::RecordingAnalyticsDataSource::Click>{{{"carte"}, 7, "m_y_rendre"}}));
    EXPECT_EQ(analytics->impressions,
              (std::vector<std::vector<AnalyticsPublisherDataModel>>{{{"distance", "142", "", {}, {}, {}}}}));
}

}  // namespace
}  // namespace quorva
