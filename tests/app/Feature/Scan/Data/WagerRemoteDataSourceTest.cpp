// Reading the ticket-check answer: what passes, what fails, and how.
#include "app/Feature/Scan/Data/WagerRemoteDataSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorva::test {
namespace {

// Builds an answer by hand from the two fields that matter to these cases, so reading can be
// tested without a transport. The body is taken by value and moved into the response.
platform::HttpResponse response(int status, std::string body) {
    platform::HttpResponse r;
    r.statusCode = status;
    r.body = std::move(body);
    return r;
}

TEST(WagerRemoteDataSource, DecodesAnArrayOfWagersFromAnyStatusBelow400) {
    using Code = WagerStatusDataModel::Code;
    // One answer and what reading it must give. Exactly one of wagers and error is set in each
    // row, and the loop relies on this: it reads error whenever wagers is absent.
    struct Case {
        int status;
        const char* body;
        std::optional<std::vector<WagerDataModel>> wagers;
        std::optional<WagerDataError> error;
    };
    // An absent amount and a null one both read as no amount, while 0 stays an amount of 0.
    // Unknown members such as "other" are ignored, but an unknown status id such as 150, a missing
    // id or an amount in quotes fails the answer. The largest amount accepted is 999999999999999,
    // and one more is refused. The status is judged before the body: 404 fails with a valid "[]",
    // and 500 with "not json" gives apiStatus, not malformedJson.
    const std::vector<Case> cases = {
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":1250}])",
         std::vector<WagerDataModel>{{{Code::gainsPayables}, 1250}}, std::nullopt},
        {302, R"([{"wagerStatus":{"id":300}}])", std::vector<WagerDataModel>{{{Code::pasDeGains}, std::nullopt}},
         std::nullopt},
        {200, "[]", std::vector<WagerDataModel>{}, std::nullopt},
        {200, R"([{"wagerStatus":{"id":400},"wagerWinningsAmount":null,"other":1}])",
         std::vector<WagerDataModel>{{{Code::dejaPaye}, std::nullopt}}, std::nullopt},
        {200, R"([{"wagerStatus":{"id":-102}},{"wagerStatus":{"id":200}}])",
         std::vector<WagerDataModel>{{{Code::productNumAvailableErr}, std::nullopt}, {{Code::gainsPayables}, std::nullopt}},
         std::nullopt},
        {200, R"({"wagerStatus":{"id":200}})", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":150}}])", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{}}])", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":"12"}])", std::nullopt, WagerDataError::malformedJson},
        // Amounts past a signed 64-bit integer, or with more digits than the pop-in shows to
        // the cent, are no answer; nor is a negative one, which no ticket wins.
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":18446744073709551615}])", std::nullopt,
         WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":400},"wagerWinningsAmount":9223372036854775808}])", std::nullopt,
         WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":9223372036854775807}])", std::nullopt,
         WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":1000000000000000}])", std::nullopt,
         WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":-1000000000000000}])", std::nullopt,
         WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":999999999999999}])",
         std::vector<WagerDataModel>{{{Code::gainsPayables}, 999999999999999}}, std::nullopt},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":-5}])", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":400},"wagerWinningsAmount":-1}])", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":300},"wagerWinningsAmount":-1}])", std::nullopt, WagerDataError::malformedJson},
        {200, R"([{"wagerStatus":{"id":200},"wagerWinningsAmount":0}])",
         std::vector<WagerDataModel>{{{Code::gainsPayables}, 0}}, std::nullopt},
        // A status past a signed 64-bit integer is no code, not the one it would wrap to (-100).
        {200, R"([{"wagerStatus":{"id":18446744073709551516}}])", std::nullopt, WagerDataError::malformedJson},
        {200, "", std::nullopt, WagerDataError::malformedJson},
        {200, std::string(100, '[').c_str(), std::nullopt, WagerDataError::malformedJson},
        {199, "[]", std::nullopt, WagerDataError::apiStatus},
        {404, "[]", std::nullopt, WagerDataError::apiStatus},
        {500, "not json", std::nullopt, WagerDataError::apiStatus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // The answer is handed straight to the reading step, whose name does not mean that it must
        // succeed: it also turns refused statuses and unreadable bodies into errors.
        const auto result = WagerRemoteDataSource::handleSuccessfulResponse(response(c.status, c.body));
        // Tests whether a list is expected, not whether it has wagers: the "[]" row expects a
        // success with an empty list and so takes this branch.
        if (c.wagers) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.value(), *c.wagers);
        } else {
            // Stops this test before error() is read from a result that succeeded.
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error(), *c.error);
        }
    }
}

}  // namespace
}  // namespace quorva::test
