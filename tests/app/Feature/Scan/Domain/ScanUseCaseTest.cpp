// Every answer of the ticket check, and every failure, ends in one status.
#include "app/Feature/Scan/Domain/ScanUseCase.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorva::test {
namespace {

using Code = WagerStatusDataModel::Code;
using Kind = ScannedWagerStatus::Kind;

// Answers inside the call with whatever the test has set, and keeps the text, so a test can tell
// that the use case passes it on unchanged.
class AnsweringWagerRepository final : public WagerRepositoryProtocol {
public:
    void checkWager(const std::string& text, Completion completion) override {
        texts.push_back(text);
        completion(answer);
    }
    Result answer = platform::err(WagerDataError::noInternet);
    std::vector<std::string> texts;
};

// Runs one check from a repository answer to the final status. The use case is a temporary that
// dies at the end of its statement, which is fine here because the repository completes inside
// checkWager and the status is already stored by then.
ScannedWagerStatus statusFor(WagerRepositoryProtocol::Result answer) {
    auto repository = std::make_shared<AnsweringWagerRepository>();
    repository->answer = answer;
    std::optional<ScannedWagerStatus> status;
    ScanUseCase(repository).checkWager("1;2;3;4;5;6;7", [&](ScannedWagerStatus s) { status = s; });
    // Exactly one entry, equal to the input: the use case neither alters the text nor asks twice.
    EXPECT_EQ(repository->texts, std::vector<std::string>{"1;2;3;4;5;6;7"});
    // Keeps the helper from reading an empty optional when no status arrived.
    return status.value_or(ScannedWagerStatus::of(Kind::error));
}

TEST(ScanUseCase, MapsEveryCodeAndKeepsTheAmountOnlyForPaidOutCodes) {
    struct Case {
        Code code;
        ScannedWagerStatus status;
    };
    // Partial results count as ongoing whether the ticket has won so far or not, with one
    // exception: gainsHorsLimiteResultatsPartiels is an error. A win beyond the limit, paid or
    // not, becomes winWithNoGain, which carries no amount.
    const std::vector<Case> cases = {
        {Code::enCours, ScannedWagerStatus::of(Kind::ongoing)},
        {Code::gainsPayables, ScannedWagerStatus::win(777)},
        {Code::gainsResultatsPartiels, ScannedWagerStatus::of(Kind::ongoing)},
        {Code::gainsHorsLimite, ScannedWagerStatus::of(Kind::winWithNoGain)},
        {Code::gainsHorsLimiteResultatsPartiels, ScannedWagerStatus::of(Kind::error)},
        {Code::pasDeGains, ScannedWagerStatus::of(Kind::lose)},
        {Code::pasDeGainsResultatsPartiels, ScannedWagerStatus::of(Kind::ongoing)},
        {Code::dejaPaye, ScannedWagerStatus::win(777)},
        {Code::dejaPayeGainsHorsLimites, ScannedWagerStatus::of(Kind::winWithNoGain)},
        {Code::dejaPayeGainsNonDisponible, ScannedWagerStatus::of(Kind::winWithNoGain)},
        {Code::forclosProvisoire, ScannedWagerStatus::of(Kind::expired)},
        {Code::badParam, ScannedWagerStatus::of(Kind::error)},
        {Code::serNoFormatError, ScannedWagerStatus::of(Kind::error)},
        {Code::productNumAvailableErr, ScannedWagerStatus::of(Kind::wrongTicket)},
        {Code::unknownCurency, ScannedWagerStatus::of(Kind::error)},
        {Code::transactionUnknown, ScannedWagerStatus::of(Kind::expired)},
        {Code::transactionCanceled, ScannedWagerStatus::of(Kind::canceled)},
        {Code::transactionRegularized, ScannedWagerStatus::of(Kind::expired)},
        {Code::drawInfoNotAvailable, ScannedWagerStatus::of(Kind::error)},
        {Code::serviceNotOpen, ScannedWagerStatus::of(Kind::error)},
        {Code::otherTechnicalError, ScannedWagerStatus::of(Kind::error)},
        {Code::technicalError, ScannedWagerStatus::of(Kind::error)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Each code is given 777 cents, even those that cannot win. Only gainsPayables and
        // dejaPaye may bring the amount out again; the others must drop it.
        EXPECT_EQ(statusFor(platform::ok(WagerDataModel{{c.code}, 777})), c.status);
    }
    // A payable win without an amount stays a win, with 0 cents, and does not turn into an error.
    // The pop-in then shows "- -" in place of a sum.
    EXPECT_EQ(statusFor(platform::ok(WagerDataModel{{Code::gainsPayables}, std::nullopt})), ScannedWagerStatus::win(0));
    // The tracking fake records this text, so a change of wording here also breaks the presenter's
    // tests.
    EXPECT_EQ(ScannedWagerStatus::win(1250).description(), "win(winningsInCents: 1250)");
}

TEST(ScanUseCase, ATextThatIsNotATicketIsAWrongTicketAndEveryOtherFailureAnError) {
    // The one failure that speaks of the ticket rather than of the service. It shares its status
    // with the code productNumAvailableErr, so the player sees the same message for both.
    EXPECT_EQ(statusFor(platform::err(WagerDataError::invalidDataMatrixContent)).kind, Kind::wrongTicket);
    for (const auto error : {WagerDataError::noInternet, WagerDataError::malformedJson, WagerDataError::apiStatus,
                             WagerDataError::keyNotFound, WagerDataError::emptyResponse}) {
        // Names the failing error in the report, as the assertion itself sits in a loop.
        SCOPED_TRACE(std::string(describe(error)));
        EXPECT_EQ(statusFor(platform::err(error)).kind, Kind::error);
    }
}

}  // namespace
}  // namespace quorva::test
