// The server-date answer decoded from fixed bodies, and the names its log records carry.
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace quorva {
namespace {

using platform::CrashReporter;

// Runs the real provider, data source and repository over a fake transport, so status handling,
// decoding and logging are exercised together and only the HTTP answer is made up.
class ServerDateDataSourceTest : public ::testing::Test {
protected:
    // The reporter is shared by the whole process, so records of an earlier test would otherwise
    // be counted in this one.
    void SetUp() override { CrashReporter::shared().reset(); }

    std::optional<ServerDateResult> retrieve() {
        auto provider = std::make_shared<MoyaProvider>(m_transport, m_stack.queue, m_stack.clock,
                                                       MoyaPluginUtility::defaultPlugins());
        auto repository = std::make_shared<ServerDateRepository>(
            std::make_shared<ServerDateDataSource>(provider, m_stack.configuration), m_stack.clock);
        std::optional<ServerDateResult> result;
        repository->retrieveServerTime([&](ServerDateResult r) { result = r; });
        // Runs the queue until the completion has set the result, which it captures by reference.
        // If it never comes, this records a failure and an empty optional is returned.
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return result.has_value(); }));
        return result;
    }

    test::ConfigurationTestStack m_stack{"http://127.0.0.1:9/"};
    std::shared_ptr<test::FakeHttpTransport> m_transport = std::make_shared<test::FakeHttpTransport>();
};

TEST_F(ServerDateDataSourceTest, Timestamp_OutsideTheRangeOfDatesIsADecodingError) {
    // The largest signed 64-bit value, 9223372036854775807, is rejected although it fits the
    // integer type, so the accepted range is narrower than the type. The next values are one above
    // it, the largest unsigned 64-bit value and one above that. 1.7e9 is a whole number but
    // written as a floating one, and is refused like the quoted number. Zero is valid, and unknown
    // keys are ignored.
    const struct {
        const char* body;
        std::optional<std::int64_t> decoded;
    } cases[] = {
        {R"({"timestamp": 1700000000})", 1700000000},
        {R"({"timestamp": 0, "other": true})", 0},
        {R"({"timestamp": -1})", std::nullopt},
        {R"({"timestamp": 9223372036854775807})", std::nullopt},
        {R"({"timestamp": 9223372036854775808})", std::nullopt},
        {R"({"timestamp": 18446744073709551615})", std::nullopt},
        {R"({"timestamp": 18446744073709551616})", std::nullopt},
        {R"({"timestamp": 1.7e9})", std::nullopt},
        {R"({"timestamp": "1700000000"})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        m_transport->respond(200, c.body);
        const auto result = retrieve();
        ASSERT_TRUE(result.has_value());
        if (c.decoded) {
            ASSERT_TRUE(result->isSuccess());
            EXPECT_EQ(result->value(), *c.decoded);
        } else {
            ASSERT_TRUE(result->isFailure());
            EXPECT_EQ(result->error(), ServerDateDataError::malformedJson);
        }
    }
}

TEST_F(ServerDateDataSourceTest, LogRecords_CarryTheOperationsNameNotTheCompletions) {
    const std::string function = "retrieveServerTime(completion:)";
    m_transport->respond(200, R"({"timestamp": 1700000000})");
    ASSERT_TRUE(retrieve()->isSuccess());
    const auto crumbs = CrashReporter::shared().breadcrumbs();
    // The name must stand between colons, as a whole field, and in the same breadcrumb as the time
    // delta; two separate records would not do.
    EXPECT_TRUE(std::any_of(crumbs.begin(), crumbs.end(), [&](const std::string& crumb) {
        return crumb.find(":" + function + ":") != std::string::npos && crumb.find("Time Delta: ") != std::string::npos;
    })) << ::testing::PrintToString(crumbs);

    // One failure comes from the status and the other from a body without a timestamp, so both
    // error paths must report the same function name.
    for (const auto& [status, body] : {std::pair{500, "status 500"}, std::pair{200, "{}"}}) {
        SCOPED_TRACE(status);
        // Without this the second round would also count the error of the first, and the size
        // check below would fail.
        CrashReporter::shared().reset();
        m_transport->respond(status, body);
        ASSERT_TRUE(retrieve()->isFailure());
        const auto errors = CrashReporter::shared().recordedErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(std::get<std::string>(errors[0].userInfo.at("function")), function);
    }
}

}  // namespace
}  // namespace quorva
