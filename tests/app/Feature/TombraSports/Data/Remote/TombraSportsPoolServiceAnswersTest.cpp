/*
 * Checks how pool service answers are read and how its requests are worded, without any network.
 * Hand-made responses go straight into the static handlers of the quick pick and estimate data
 * sources, which return either parsed values or one specific error. The status is decisive: a
 * success status has its body parsed, while for other statuses the body serves just to look for a
 * known error code. The remaining tests cover the outgoing side: mode texts, joined marks and URLs
 * filled with ids. The tests share no state and can run in any order.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using QuickPickError = TombraSportsQuickPickDataError;
using EstimateError = TombraSportsReportEstimGridDataError;
using Marks = std::vector<std::vector<std::string>>;

// Fills in the status and body alone; the other fields of the response keep their defaults.
platform::HttpResponse answer(int status, std::string body) {
    platform::HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    return response;
}

TEST(TombraSportsQuickPickRemoteDataSource, Answers_MarksSplitIntoLabelsOrTheFailure) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<Marks> marks;
        // Used when no marks are expected. The default suits bodies that cannot be parsed, so the
        // cases name an error just when the status itself is a refusal.
        QuickPickError error = QuickPickError::malformedJson;
    };
    // "N2" is split into "N" and "2", and an empty mark stays as an empty list so that later
    // positions do not shift. A refusal becomes notEnoughWagers just for the text "5"; the number
    // 5 does not count. Status 302 fails even though its body holds valid marks.
    const Case cases[] = {
        {"marks", 200, R"({"marks": ["1", "N2", "", "1N2"], "other": 3})", Marks{{"1"}, {"N", "2"}, {}, {"1", "N", "2"}}},
        {"no marks", 201, R"({"selections": []})", std::nullopt},
        {"a mark that is not a text", 200, R"({"marks": ["1", 2]})", std::nullopt},
        {"empty body", 200, "", std::nullopt},
        {"too many marks", 200, R"({"marks": [)" + std::string(64 * 4, ' ') + [] {
             // One mark before the loop and 64 inside it make 65, which is refused. The spaces put
             // in front of the list are legal JSON whitespace.
             std::string list = "\"1\"";
             for (int i = 0; i < 64; ++i) list += ",\"1\"";
             return list;
         }() + "]}", std::nullopt},
        {"too deep", 200, std::string(300, '[') + std::string(300, ']'), std::nullopt},
        {"too few wagers", 409, R"({"code": "5"})", std::nullopt, QuickPickError::notEnoughWagers},
        {"another code", 400, R"({"code": "3"})", std::nullopt, QuickPickError::apiStatus},
        {"a code as a number", 400, R"({"code": 5})", std::nullopt, QuickPickError::apiStatus},
        {"empty refusal", 500, "", std::nullopt, QuickPickError::apiStatus},
        {"redirect", 302, R"({"marks": ["1"]})", std::nullopt, QuickPickError::apiStatus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = TombraSportsQuickPickRemoteDataSource::handleSuccessQuickPick(answer(c.status, c.body));
        // An expected value selects the branch, and the assertion in it comes first because
        // value() and error() each belong to one outcome.
        if (c.marks) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.value().marks, *c.marks);
        } else {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error(), c.error);
        }
    }
}

TEST(TombraSportsQuickPickRemoteDataSource, RequestTexts_PerMode) {
    using Weight = TombraSportsQuickPickModeWeight;
    // The second text tells the weighted modes apart. Gambling and secured have no weight of their
    // own and send "simple".
    const std::pair<TombraSportsQuickPickMode, std::pair<std::string, std::string>> cases[] = {
        {TombraSportsQuickPickMode::weighted(Weight::oneSimple), {"weighted", "simple"}},
        {TombraSportsQuickPickMode::weighted(Weight::oneDouble), {"weighted", "one double"}},
        {TombraSportsQuickPickMode::weighted(Weight::twoDoubles), {"weighted", "two doubles"}},
        {TombraSportsQuickPickMode::weighted(Weight::threeDoubles), {"weighted", "three doubles"}},
        {TombraSportsQuickPickMode::weighted(Weight::oneTriple), {"weighted", "one triple"}},
        {TombraSportsQuickPickMode::weighted(Weight::oneDoubleOneTriple), {"weighted", "one double and one triple"}},
        {TombraSportsQuickPickMode::gambling(), {"gambling", "simple"}},
        {TombraSportsQuickPickMode::secured(), {"secured", "simple"}},
    };
    for (const auto& [mode, texts] : cases) {
        SCOPED_TRACE(texts.second);
        EXPECT_EQ(TombraSportsQuickPickRemoteDataSource::requestTexts(mode), texts);
    }
}

TEST(TombraSportsReportEstimGridDataSource, Answers_DivisionRowsOrTheFailure) {
    using Amount = TombraSportsReportEstimAmountDataModel;
    struct Case {
        const char* name;
        int status;
        std::string body;
        // An empty list and no value differ here: "[]" is a success without rows, while nullopt
        // means that a failure is expected.
        std::optional<std::vector<TombraSportsReportEstimDataModel>> rows;
        EstimateError error = EstimateError::malformedJson;
    };
    // A null is read like an absent field and unknown keys are skipped, but a field of the wrong
    // type is not forgiven: the text "7" in the second row also discards the valid first row. With
    // status 404, the text code "1" means noStatistics; the number 1, another code or an HTML page
    // gives apiStatus.
    const Case cases[] = {
        {"empty list", 200, "[]", std::vector<TombraSportsReportEstimDataModel>{}},
        {"division only", 200, R"([{"division": 1}])",
         std::vector<TombraSportsReportEstimDataModel>{{1, std::nullopt, std::nullopt}}},
        {"full row, nulls and unknown keys", 200,
         R"([{"division": 2, "single_bet_count": null, "x": "y",
              "estimated_amounts": [{"value": 700, "currency": "EUR", "scale": 1}, {"currency": null}]}])",
         std::vector<TombraSportsReportEstimDataModel>{
             {2, std::nullopt, std::vector<Amount>{{700, "EUR", 1}, {std::nullopt, std::nullopt, std::nullopt}}}}},
        {"division missing", 200, R"([{"single_bet_count": 3}])", std::nullopt},
        {"division not whole", 200, R"([{"division": 1.5}])", std::nullopt},
        {"a wrong optional type spoils the whole list", 200,
         R"([{"division": 1}, {"division": 2, "estimated_amounts": [{"value": "7"}]}])", std::nullopt},
        {"not a list", 200, R"({"division": 1})", std::nullopt},
        {"empty body", 200, "", std::nullopt},
        {"no statistics", 404, R"({"code": "1"})", std::nullopt, EstimateError::noStatistics},
        {"another code", 404, R"({"code": "2"})", std::nullopt, EstimateError::apiStatus},
        {"a code as a number", 404, R"({"code": 1})", std::nullopt, EstimateError::apiStatus},
        {"an HTML page", 404, "<html></html>", std::nullopt, EstimateError::apiStatus},
        {"redirect", 301, "[]", std::nullopt, EstimateError::apiStatus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = TombraSportsReportEstimGridDataSource::handleSuccessfulResponse(answer(c.status, c.body));
        if (c.rows) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.value(), *c.rows);
        } else {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error(), c.error);
        }
    }
}

TEST(TombraSportsReportEstimGridDataSource, Marks_JoinedWithAMissingPickAsN) {
    using Bets = TombraSportsReportEstimGridDataSourceProtocol::Bets;
    using Labels = std::vector<std::string>;
    // Picks and the labels inside a pick are joined with the same dash, so {"1", "2"} followed by
    // {"N"} gives "1-2-N" and the grouping is no longer visible. No picks at all give an empty
    // text, whereas one missing pick gives "N".
    const std::pair<Bets, std::string> cases[] = {
        {Bets{Labels{"1"}, std::nullopt, Labels{"N"}, Labels{"2"}}, "1-N-N-2"},
        {Bets{Labels{"1", "2"}, Labels{"N"}}, "1-2-N"},
        {Bets{}, ""},
        {Bets{std::nullopt}, "N"},
    };
    for (const auto& [bets, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(TombraSportsReportEstimGridDataSource::marks(bets), expected);
    }
}

TEST(TombraSportsPoolServiceRequest, Url_PlaceholdersReplacedEverywhereAndInvalidRefused) {
    // The result is optional, so using it directly relies on these templates being valid; the rest
    // of the path, including the closing slash, must come through unchanged.
    EXPECT_EQ(TombraSportsPoolServiceRequest::url(
                  "https://h.example/service-poolstat/v1/games/_GAME_ID_/pools/_POOL_ID_/estimated_shares/", 12, 3)
                  ->absoluteString(),
              "https://h.example/service-poolstat/v1/games/12/pools/3/estimated_shares/");
    // The game id stands twice and both places become 7. Replacing just the first would leave a
    // placeholder in the address.
    EXPECT_EQ(TombraSportsPoolServiceRequest::url("https://h.example/_GAME_ID_/_GAME_ID_/_POOL_ID_", 7, 345)
                  ->absoluteString(),
              "https://h.example/7/7/345");
    // A template without placeholders is accepted as it is, and the ids have no effect.
    EXPECT_EQ(TombraSportsPoolServiceRequest::url("https://h.example/fixed", 1, 2)->absoluteString(),
              "https://h.example/fixed");
    // The last one is refused even though its placeholder could be filled, because "/relative/1"
    // has neither scheme nor host.
    for (const char* invalid : {"", "not a url", "/relative/_GAME_ID_"}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(TombraSportsPoolServiceRequest::url(invalid, 1, 2));
    }
}

}  // namespace
}  // namespace quorva::test
