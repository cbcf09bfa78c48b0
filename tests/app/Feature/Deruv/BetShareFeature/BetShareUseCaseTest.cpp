// The share check of a stored slip: its steps in order, the remote cart check and the
// winnings threshold, over the real store.
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepository.h"

#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Status = BetSlipValidationStatus;

// The repository and the grids come from the store fixture, a base class, so they exist before the
// use case is built from them. The configuration and the carts must stay declared above it for the
// same reason.
struct BetShareUseCaseTest : ::testing::Test, MyBetsStoreFixture {
    InMemoryConfiguration configuration;
    std::shared_ptr<FakeServiceCartRemoteDataSource> carts = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<BetShareUseCase> useCase = std::make_shared<BetShareUseCase>(
        repository, std::make_shared<ServiceCartRepository>(carts), configuration.configuration, grids,
        &TombraSportsValidatedBetSlipDomainMapping::map);

    // Saves the slip and also returns a copy, which a test can alter and save again to imitate a
    // later update. Saving under an id already in use replaces the slip.
    OddsBettingValidatedBetSlipDomainModel storedSlip(const std::string& id, double totalWinnings,
                                                     std::optional<OutcomeResult> outcome = std::nullopt,
                                                     const std::string& cartId = "cart-1") {
        auto slip = oddsSlipModel(id, {oddsBet(id + "-b", 11, outcome)}, BetListType::combined);
        slip.totalWinnings = totalWinnings;
        slip.serviceCartUId = cartId;
        repository->save(BaseValidatedBetSlipDomainModel{slip});
        return slip;
    }
    // Sets the reply for one cart id. An id never set here has no reply, which is how the tests
    // imitate a cart unknown to the server.
    void cartStatus(const std::string& cartId, std::optional<ServiceCartDataModel::Status> status) {
        ServiceCartDataModel cart;
        cart.status = status;
        carts->carts[cartId] = cart;
    }

    // The answer, and whether it came later.
    std::pair<BetShareUseCaseProtocol::ValidationResult, bool> check(const std::string& id,
                                                                    BetSlipType type = BetSlipType::oddsBetting(BetListType::single)) {
        // The default type says single while storedSlip() saves combined slips, and they are found
        // all the same: the list type inside an odds type doesn't narrow the search.
        std::optional<BetShareUseCaseProtocol::ValidationResult> answer;
        const bool later = useCase->getBetSlipValidationStatus(id, type, [&](auto result) { answer = result; });
        // The fake replies within the call, so the answer is there even when the returned flag
        // says it came later. That flag tells whether the remote cart was asked, not whether time
        // has passed.
        EXPECT_TRUE(answer.has_value());
        // The fallback error only avoids reading an empty optional; the expectation above has
        // already failed by then.
        return {answer.value_or(platform::err(BetShareError::serviceCartOther)), later};
    }
    // Looks at the first stored slip only, so it suits tests that keep a single one; an empty
    // store makes at() throw.
    bool storedFlag(const std::string& id) {
        return repository->getOddsBettingValidatedBetSlips().at(0).id == id &&
               repository->getOddsBettingValidatedBetSlips().at(0).isServiceCartValidated;
    }
};

TEST_F(BetShareUseCaseTest, AValidatedCartIsRememberedAndLargeWinningsAreFlagged) {
    storedSlip("s1", 50'000.0);
    cartStatus("cart-1", ServiceCartDataModel::Status::validated);

    // The first check has to ask for the cart. The stored flag is set even though the answer is
    // about the winnings: the cart step comes before the threshold step.
    const auto [first, later] = check("s1");
    EXPECT_TRUE(later);
    EXPECT_EQ(first.value(), Status::maxPotentialWinnings);
    EXPECT_TRUE(storedFlag("s1"));

    // This time the flag read from the store replaces the request, so the count of requested carts
    // stays at one while the winnings are judged again.
    const auto [second, secondLater] = check("s1");
    EXPECT_FALSE(secondLater);
    EXPECT_EQ(second.value(), Status::maxPotentialWinnings);
    EXPECT_EQ(carts->requestedCartIds.size(), 1u);
}

TEST_F(BetShareUseCaseTest, TheThresholdIsFiftyThousandAndTheCheckCanBeSwitchedOff) {
    // The use case already exists here, so the switch has to be read at each check rather than
    // once when it is built.
    configuration.setValue("betshare_isServiceCartRequired", false);
    struct Case {
        double winnings;
        Status status;
    };
    // The limit itself counts as too large: 49,999.99 passes and 50,000 is flagged.
    for (const auto& c : {Case{49'999.99, Status::validated}, Case{50'000.0, Status::maxPotentialWinnings},
                          Case{0.0, Status::validated}}) {
        SCOPED_TRACE(c.winnings);
        storedSlip("s", c.winnings);
        const auto [answer, later] = check("s");
        EXPECT_FALSE(later);
        EXPECT_EQ(answer.value(), c.status);
    }
    EXPECT_TRUE(carts->requestedCartIds.empty());
}

TEST_F(BetShareUseCaseTest, StepsRunInOrderAndRefusalsNeedNoRequest) {
    // This slip keeps the default cart id, so a cart check made before the cancellation check
    // would leave a trace in the requests.
    storedSlip("cancelled", 10.0, OutcomeResult::canceled);
    storedSlip("no-cart", 10.0, std::nullopt, "");
    storedSlip("pending", 10.0, std::nullopt, "cart-p");
    cartStatus("cart-p", ServiceCartDataModel::Status::blocked);
    // No reply is set for "cart-404", so the request is made and finds nothing. The error is the
    // same as for a slip without a cart id, but only this one costs a request.
    storedSlip("gone-remotely", 10.0, std::nullopt, "cart-404");
    storedSlip("broken", 10.0, std::nullopt, "cart-500");

    EXPECT_EQ(check("unknown").first.error(), BetShareError::betSlipNotFound);
    EXPECT_EQ(check("cancelled").first.value(), Status::canceled);
    EXPECT_EQ(check("no-cart").first.error(), BetShareError::serviceCartNotFound);
    // Three answers so far and no request: an unknown slip, a canceled one and an empty cart id
    // are settled locally, in that order.
    EXPECT_TRUE(carts->requestedCartIds.empty());

    EXPECT_EQ(check("pending").first.value(), Status::notValidated);
    EXPECT_EQ(check("gone-remotely").first.error(), BetShareError::serviceCartNotFound);
    // The failure applies to the next request only, so it is set again before the second try. A
    // server error and a missing connection give the same error to the caller.
    carts->failNextWith(ServiceCartDataError::apiStatus(500));
    EXPECT_EQ(check("broken").first.error(), BetShareError::serviceCartOther);
    carts->failNextWith(ServiceCartDataError::of(ServiceCartDataError::Kind::noInternet));
    EXPECT_EQ(check("broken").first.error(), BetShareError::serviceCartOther);
    // "cart-500" appears twice because a failure isn't remembered: the next check asks again.
    EXPECT_EQ(carts->requestedCartIds, (std::vector<std::string>{"cart-p", "cart-404", "cart-500", "cart-500"}));
    for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) EXPECT_FALSE(slip.isServiceCartValidated) << slip.id;
}

TEST_F(BetShareUseCaseTest, APoolSlipMustBeResultedAndIsNeverFlagged) {
    addGrid(7, std::nullopt);
    auto pool = tombraSlip("p1", {tombraBet("l1")});
    repository->save(std::vector<TombraSportsValidatedBetSlipDataModel>{pool});
    const auto poolType = BetSlipType::tombraSport("loto7");
    // Without a result date the answer comes before any cart is looked at; no cart id is needed
    // for it.
    EXPECT_EQ(check("p1", poolType).first.value(), Status::tombraSportsNotResulted);

    // With the date set and saved, the same slip passes on to the cart step, which then has to
    // find an id and a validated cart.
    pool.resultedDate = at(10);
    pool.serviceCartUId = "cart-pool";
    repository->save(std::vector<TombraSportsValidatedBetSlipDataModel>{pool});
    cartStatus("cart-pool", ServiceCartDataModel::Status::validated);
    const auto [answer, later] = check("p1", poolType);
    EXPECT_TRUE(later);
    EXPECT_EQ(answer.value(), Status::validated);
    EXPECT_TRUE(repository->getTombraSportsValidatedBetSlips().at(0).isServiceCartValidated);
}

// The remote answer must not write back the copy read before the call.
class DeferredCarts final : public ServiceCartRemoteDataSourceProtocol {
public:
    void post(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>&, PrivacyOptins, PostCompletion) override {}
    // Holds the reply back until the test calls it, which leaves room to change the store in
    // between. Only the latest completion is kept.
    void getServiceCart(const std::string&, GetCompletion completion) override { pending = std::move(completion); }
    GetCompletion pending;
};

TEST_F(BetShareUseCaseTest, TheFlagLandsOnTheSlipAsStoredNowAndNeverRevivesADeletedOne) {
    auto deferred = std::make_shared<DeferredCarts>();
    auto deferredUseCase = std::make_shared<BetShareUseCase>(repository, std::make_shared<ServiceCartRepository>(deferred),
                                                             configuration.configuration, grids,
                                                             &TombraSportsValidatedBetSlipDomainMapping::map);
    auto slip = storedSlip("s1", 10.0);
    std::optional<BetShareUseCaseProtocol::ValidationResult> answer;
    deferredUseCase->getBetSlipValidationStatus("s1", BetSlipType::oddsBetting(BetListType::combined),
                                                [&](auto result) { answer = result; });
    // The results arrive meanwhile.
    slip.betList[0].result = ValidatedBetResultDomainModel{"s1-b-result", OutcomeResult::won, at(4000), "2-0"};
    // Saved while the cart request is open, so the use case's earlier reading of the slip is now
    // out of date.
    repository->save(BaseValidatedBetSlipDomainModel{slip});
    ServiceCartDataModel validated;
    validated.status = ServiceCartDataModel::Status::validated;
    deferred->pending(platform::ok(validated));

    const auto stored = repository->getOddsBettingValidatedBetSlips().at(0);
    // Both checks are needed together: writing back the older copy would set the flag too, but
    // would erase the result that has just arrived.
    EXPECT_TRUE(stored.isServiceCartValidated);
    ASSERT_TRUE(stored.betList.at(0).result.has_value());
    EXPECT_EQ(answer->value(), Status::validated);

    // "s2" isn't stored yet, so this call has no slip to check and its answer is dropped. The call
    // after the save is the one whose completion is held.
    deferredUseCase->getBetSlipValidationStatus("s2", BetSlipType::oddsBetting(BetListType::combined), [](auto) {});
    storedSlip("s2", 10.0, std::nullopt, "cart-2");
    deferredUseCase->getBetSlipValidationStatus("s2", BetSlipType::oddsBetting(BetListType::combined),
                                                [&](auto result) { answer = result; });
    // Deleted between the request and its reply. The completion must look the slip up again and
    // report it as not found, even though the cart itself is validated.
    repository->deleteOddsBettingValidatedBetSlips({"s2"});
    deferred->pending(platform::ok(validated));
    EXPECT_EQ(answer->error(), BetShareError::betSlipNotFound);
    // Only "s1" is left, which shows that the late reply did not save "s2" again.
    EXPECT_EQ(repository->getOddsBettingValidatedBetSlips().size(), 1u);
}

}  // namespace
}  // namespace quorva::test
