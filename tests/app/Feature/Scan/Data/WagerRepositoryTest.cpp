// The ticket's wager number, the request signature and the reduction of the answer.
#include "app/Feature/Scan/Data/WagerRepository.h"
#include "app/Feature/Scan/Domain/ScannedTextMask.h"

#include "tests/Support/Fakes/FakeServerDateRepository.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// 2026-12-12 21:30:09 UTC.
const platform::Date kSigningDate{std::chrono::seconds(1'797'111'009)};

// Completes inside getWagers, before it returns, and keeps a copy of the four texts it was given.
// Tests can therefore read both the outcome and the request right after the call, with no queue to
// drain.
class RecordingWagerRemote final : public WagerRemoteDataSourceProtocol {
public:
    struct Call {
        std::string wagerNums, token, formattedDate, userAgent;
    };
    void getWagers(const std::string& wagerNums, const std::string& token, const std::string& formattedDate,
                   const std::string& userAgent, Completion completion) override {
        calls.push_back({wagerNums, token, formattedDate, userAgent});
        completion(answer);
    }
    std::vector<Call> calls;
    // A success with an empty list, not a failure: a test that leaves it alone exercises the
    // emptyResponse path, and one that needs a wager must replace it first.
    Result answer = platform::ok(std::vector<WagerDataModel>{});
};

// Hands over its key at once and notes the name asked for. An empty key plays the part of a
// missing one, and an empty names list proves that the lookup was never reached.
class FixedKey final : public SecurityKeyDataSourceProtocol {
public:
    explicit FixedKey(std::string key) : key(std::move(key)) {}
    void get(const std::string& name, std::function<void(std::string)> completion) override {
        names.push_back(name);
        completion(key);
    }
    std::string key;
    std::vector<std::string> names;
};

class FixedUserAgent final : public UserAgentDataSourceProtocol {
public:
    std::string userAgent() const override { return "ua"; }
};

struct WagerRepositoryFixture : ::testing::Test {
    std::shared_ptr<RecordingWagerRemote> remote = std::make_shared<RecordingWagerRemote>();
    std::shared_ptr<FakeServerDateRepository> serverDate = std::make_shared<FakeServerDateRepository>(kSigningDate);
    std::shared_ptr<FixedKey> key = std::make_shared<FixedKey>("secret");
    std::shared_ptr<WagerRepository> repository =
        std::make_shared<WagerRepository>(remote, serverDate, std::make_shared<FixedUserAgent>(), key);

    // Turns the callback into a return value. The lambda holds a reference to the local result, so
    // this works only while the completion runs before checkWager returns; a data source that
    // answered later would write to a variable that no longer exists.
    WagerRepositoryProtocol::Result check(const std::string& text) {
        std::optional<WagerRepositoryProtocol::Result> result;
        repository->checkWager(text, [&](WagerRepositoryProtocol::Result r) { result = r; });
        EXPECT_TRUE(result.has_value());
        // After a failed expectation the fallback keeps the caller from reading an empty optional,
        // so the test goes on to report instead of crashing.
        return result.value_or(platform::err(WagerDataError::noInternet));
    }
};

TEST(WagerRepositoryFormat, TakesTheFourthToSixthOfExactlySevenNonEmptyPieces) {
    struct Case {
        const char* text;
        std::optional<std::string> wager;
    };
    // Empty pieces are dropped before counting: ";1;2;;3;4;5;6;7;" splits into ten, loses three
    // empty ones and keeps seven, of which the fourth to sixth give "4-5-6". Six or eight
    // remaining pieces are refused. The last two rows frame the length limit of a wager piece:
    // twelve digits pass, thirteen do not.
    const std::vector<Case> cases = {
        {"1;2;3;4;5;6;7", "4-5-6"},
        {";1;2;;3;4;5;6;7;", "4-5-6"},
        {"QS;01;20261215;0412;123456;7890;A1", "0412-123456-7890"},
        {"1;2;3;4;5;6", std::nullopt},
        {"1;2;3;4;5;6;7;8", std::nullopt},
        {"1234567", std::nullopt},
        {"", std::nullopt},
        {";;;;;;", std::nullopt},
        // The wager pieces are digits only, of a bounded length: nothing else reaches the URL.
        {"1;2;3; 4;5;6;7", std::nullopt},
        {"1;2;3;4;5&x=1;6;7", std::nullopt},
        {"1;2;3;1234567890123;5;6;7", std::nullopt},
        {"1;2;3;123456789012;5;6;7", "123456789012-5-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WagerRepository::format(c.text), c.wager);
    }
    // Seven pieces with a valid 4, 5 and 6, so the wager alone would pass. The refusal can come
    // only from the 300 digits in front, which shows that length is limited outside the wager
    // pieces too.
    EXPECT_EQ(WagerRepository::format(std::string(300, '1') + ";2;3;4;5;6;7"), std::nullopt);
}

TEST(WagerRepositoryToken, SignsTheHexDigestOfDateWagerAndUserAgentAsText) {
    struct Case {
        const char* date;
        const char* wager;
        const char* userAgent;
        const char* key;
        const char* token;
    };
    // Computed apart from the app: hmac.new(key, md5(date + wager + ua).hexdigest().encode(), sha256).
    const std::vector<Case> cases = {
        {"Sat, 12 Dec 2026 21:30:09 +0000", "4-5-6", "ua", "secret",
         "c9f2a8f970976cd954c52a8c4c499f2002a0fee33c5c3e53bbcb431d323633e9"},
        {"Tue, 15 Dec 2026 10:00:00 +0000", "0412-123456-7890", "QuorvaSport/1.0", "welr-test-key",
         "c5916ef5f31eab8113b0c4b26680bd702cf4c07df3110767a4cb30a521525df8"},
        {"Sat, 12 Dec 2026 21:30:09 +0000", "4-5-6", "", "k",
         "56ad632167d0a694030db8af4b35fec9e5d3a2ed959d4b0017c5be5996a99a1f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const auto token = WagerRepository::token(c.date, c.wager, c.userAgent, c.key);
        // Stops the test here when there is no token, because the next lines dereference the
        // optional.
        ASSERT_TRUE(token.has_value());
        // An HMAC-SHA256 is 32 bytes, written as two hex digits each, hence 64 characters.
        EXPECT_EQ(token->size(), 64u);
        EXPECT_EQ(*token, c.token);
    }
    // Signing the raw digest bytes would give 3385017f…; the text form is what the service checks.
    EXPECT_EQ(WagerRepository::token("d", "w", "u", ""), std::nullopt);
}

TEST_F(WagerRepositoryFixture, SendsTheSignedTextsItSignedAndAnswersTheFirstWager) {
    // The two wagers carry different codes, and the winning one comes second. Picking the last
    // wager, or the best one, would therefore fail the status check below.
    remote->answer = platform::ok(std::vector<WagerDataModel>{{{WagerStatusDataModel::Code::pasDeGains}, std::nullopt},
                                                              {{WagerStatusDataModel::Code::gainsPayables}, 1250}});
    const auto result = check("1;2;3;4;5;6;7");

    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.value().wagerStatus.id, WagerStatusDataModel::Code::pasDeGains);
    // One entry means the key was looked up once for the whole check, under this exact name.
    EXPECT_EQ(key->names, std::vector<std::string>{"welr-nuhj"});
    ASSERT_EQ(remote->calls.size(), 1u);
    EXPECT_EQ(remote->calls[0].wagerNums, "4-5-6");
    EXPECT_EQ(remote->calls[0].formattedDate, "Sat, 12 Dec 2026 21:30:09 +0000");
    EXPECT_EQ(remote->calls[0].userAgent, "ua");
    // The same token as in the first row of the token table, since date, wager, user agent and key
    // are the same. It ties the texts sent to the texts signed: a date formatted a second time for
    // the header, a second later, would no longer match.
    EXPECT_EQ(remote->calls[0].token, "c9f2a8f970976cd954c52a8c4c499f2002a0fee33c5c3e53bbcb431d323633e9");
}

TEST_F(WagerRepositoryFixture, DatesTheRequestOnTheServerClock) {
    // The delta is in seconds: 3600 moves the signing date from 21:30:09 to 22:30:09, and the date
    // sent must follow.
    serverDate->delta = 3600;
    check("1;2;3;4;5;6;7");
    ASSERT_EQ(remote->calls.size(), 1u);
    EXPECT_EQ(remote->calls[0].formattedDate, "Sat, 12 Dec 2026 22:30:09 +0000");
}

TEST_F(WagerRepositoryFixture, FailsWithoutRequestOnABadTextOrAMissingKey) {
    // The text is judged before the key is fetched: with six pieces the check ends at once and the
    // key source is never asked.
    EXPECT_EQ(check("1;2;3;4;5;6").error(), WagerDataError::invalidDataMatrixContent);
    EXPECT_TRUE(key->names.empty());

    // The repository shares this object, so emptying the key here changes what its next lookup
    // returns. The text is now valid, which leaves the key as the sole reason to fail.
    key->key.clear();
    EXPECT_EQ(check("1;2;3;4;5;6;7").error(), WagerDataError::keyNotFound);
    EXPECT_TRUE(remote->calls.empty());
}

TEST_F(WagerRepositoryFixture, AnEmptyAnswerIsAnErrorAndFailuresPassThrough) {
    // Relies on the remote's default answer, a success without wagers. The second half swaps in a
    // failure and expects the same error back, not one of the repository's own.
    EXPECT_EQ(check("1;2;3;4;5;6;7").error(), WagerDataError::emptyResponse);
    remote->answer = platform::err(WagerDataError::apiStatus);
    EXPECT_EQ(check("1;2;3;4;5;6;7").error(), WagerDataError::apiStatus);
}

TEST(WagerRepositoryMask, NeverShowsTheWholeText) {
    const std::string text = "QS;01;20261215;0412;123456;7890;A1";
    const std::string masked = maskScannedText(text);
    // The number looked for is the fifth piece, part of what identifies the wager. The masked form
    // gives the length instead, here 34 characters.
    EXPECT_EQ(masked.find("123456"), std::string::npos);
    EXPECT_NE(masked.find("34 chars"), std::string::npos);
    // A text this short shows none of its characters, only stars and its length.
    EXPECT_EQ(maskScannedText("abc"), "*** (3 chars)");
}

}  // namespace
}  // namespace quorva::test
