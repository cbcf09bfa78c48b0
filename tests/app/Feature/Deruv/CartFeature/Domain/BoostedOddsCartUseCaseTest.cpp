/*
 * Tests the rules of the boosted-odds cart from the first toggle to the generated code: winnings,
 * errors, stakes, removal and what remains stored. The use case runs over a working repository and
 * store, with fakes for the offer, the server date and the remote client, and recorders for
 * reminders and tracking. Tests act through the use case, then compare the cart it returns with
 * the cached cart and the stored rows. These three can differ, because a stake changes in memory
 * first and is stored only with a later write.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusRealmModel.h"
#include "app/Data/Source/Store/OfferBonusRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FailingCodesRepository.h"
#include "tests/Support/Fakes/FakeBoostedOddsOfferDB.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/Fakes/RecordingBetSlipNotificationUseCase.h"
#include "tests/Support/Fakes/RecordingCartTrackingRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;
using Case = CartDomainError::Case;

// Keeps the order of the error list, since the tests also check which error comes first.
std::vector<Case> casesOf(const BoostedOddsCartDomainModel& cart) {
    std::vector<Case> cases;
    for (const auto& error : cart.errorList) cases.push_back(error.errorCase());
    return cases;
}

// The members hold the lasting surroundings, the offer, settings, server date and recorders;
// makeStack rebuilds the repositories and the use case on top of them.
class BoostedOddsCartUseCaseTest : public ::testing::Test {
protected:
    BoostedOddsCartUseCaseTest() { makeStack(); }

    // A new process: new repositories over the same store file.
    void makeStack(std::shared_ptr<MyQRCodesRepositoryProtocol> codes = nullptr) {
        // `codes` replaces the repository used for saving slips. m_codes is always the working
        // one, so a test can still look for stored slips there.
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        m_repository = std::make_shared<BoostedOddsCartRepository>(
            std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper), m_offer);
        m_codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                        m_serviceCart, [] { return PrivacyOptins{}; });
        auto gain = std::make_shared<CartGainUseCase>(std::make_shared<FakeCombiBoostGrid>(), m_settings.configuration);
        // With the reminder and tracking recorders in place, a test can see what follows a stored
        // slip and check that nothing follows a refused one.
        auto slips = std::make_shared<CartBetSlipRepository>(CartBetSlipRepository::Dependencies{
            codes ? codes : m_codes, m_settings.configuration, gain, m_reminders, m_tracking});
        m_useCase = std::make_unique<BoostedOddsCartUseCase>(BoostedOddsCartUseCase::Dependencies{
            m_repository, gain, std::make_shared<CartErrorUseCase>(m_settings.configuration, m_serverDate), slips,
            m_serverDate});
    }

    bool toggle(std::int64_t marketBonusId) {
        // An optional rather than a bool, to tell a completion that reported a failure from one
        // that never ran.
        std::optional<bool> succeeded;
        m_useCase->toggleBet(marketBonusId, [&](auto result) { succeeded = result.isSuccess(); });
        EXPECT_TRUE(succeeded.has_value()) << "the completion runs before toggleBet returns";
        return succeeded.value_or(false);
    }
    // Combination `id` at `odds`, open for a day unless told, put in the cart.
    void play(std::int64_t id, double odds, platform::Date finTs = cartNow() + 24h) {
        m_offer->addCombination(id, odds, finTs);
        ASSERT_TRUE(toggle(id));
    }
    // Bet ids are made when a bet is added, so tests look them up by combination. A cart must
    // exist, as the result of getCart isn't checked for null.
    std::string betId(std::int64_t marketBonusId) {
        for (const auto& bet : m_repository->getCart()->betList) {
            if (bet.combiBonus.marketBonusId == marketBonusId) return bet.id;
        }
        // Records the failure and goes on with an empty id, because a fatal assertion can't be
        // used in a function that returns a value.
        ADD_FAILURE() << "no bet on " << marketBonusId;
        return {};
    }
    std::vector<CombiBonusCartRealmModel> storedCarts() { return RealmDB::realm()->objects<CombiBonusCartRealmModel>().value(); }
    template <class T>
    std::size_t stored() { return RealmDB::realm()->objects<T>().value().size(); }

    // Says which of generateQRCode's two completions ran: `created` once the slip is stored,
    // `updated` when the cart stays.
    struct Outcome {
        std::optional<BoostedOddsCartDomainModel> updated;
        std::optional<BoostedOddsCartDomainModel> created;
    };
    Outcome generate() {
        Outcome outcome;
        m_useCase->generateQRCode([&](auto cart) { outcome.updated = std::move(cart); },
                                  [&](auto cart) { outcome.created = std::move(cart); });
        // The two flags differ only when one completion ran and the other didn't, so neither and
        // both are failures.
        EXPECT_NE(outcome.updated.has_value(), outcome.created.has_value()) << "exactly one completion";
        return outcome;
    }

    // Declared first, so the store is open before the constructor builds the repositories and
    // outlives them.
    RealmTestEnvironment m_environment;
    InMemoryConfiguration m_settings;
    std::shared_ptr<FakeBoostedOddsOfferDB> m_offer = std::make_shared<FakeBoostedOddsOfferDB>();
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<FakeServiceCartRemoteDataSource> m_serviceCart = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<RecordingCartTrackingRepository> m_tracking = std::make_shared<RecordingCartTrackingRepository>();
    std::shared_ptr<RecordingBetSlipNotificationUseCase> m_reminders = std::make_shared<RecordingBetSlipNotificationUseCase>();
    std::shared_ptr<BoostedOddsCartRepository> m_repository;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<BoostedOddsCartUseCase> m_useCase;
};

// The winnings of one bet: its odds times its stake to the nearest 0.05, within the price limits.
TEST_F(BoostedOddsCartUseCaseTest, Winnings_NearestTwentiethWithinThePriceLimits) {
    struct Row {
        const char* name;
        double odds;
        std::int64_t stake;
        std::optional<double> winnings;
    };
    // Rounding goes by steps of 0.05: 7.11 is 142.2 steps, so 142 and 7.10, while 7.125 is 142.5
    // steps, so 143 and 7.15. Both price limits are allowed values; the rows just beyond them lose
    // their winnings.
    const Row rows[] = {
        {"default stake", 1.85, 10, 18.5},
        {"7.11 goes down to 7.10", 2.37, 3, 7.1},
        {"7.125 goes up to 7.15", 2.375, 3, 7.15},
        {"at the minimum price", 1.1, 10, 11.0},
        {"at the maximum price", 100000, 1, 100000.0},
        {"under the minimum price", 1.05, 10, std::nullopt},
        {"over the maximum price", 100000.5, 1, std::nullopt},
    };
    // A new combination for each row, so the odds of an earlier row can't be picked up again.
    std::int64_t id = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ++id;
        play(id, row.odds);
        std::optional<BoostedOddsCartDomainModel> cart;
        m_useCase->updateStake(row.stake, betId(id), [&](auto c) { cart = std::move(c); });
        ASSERT_TRUE(cart.has_value());
        ASSERT_EQ(cart->betList.size(), 1u);
        EXPECT_EQ(cart->betList[0].stake, row.stake);
        if (row.winnings) {
            ASSERT_TRUE(cart->betList[0].winnings.has_value());
            EXPECT_NEAR(*cart->betList[0].winnings, *row.winnings, 1e-9);
            // The default of -1 makes a missing total fail the comparison instead of passing for
            // zero.
            EXPECT_NEAR(cart->winnings.value_or(-1), *row.winnings, 1e-9);
            EXPECT_TRUE(cart->errorList.empty());
        } else {
            EXPECT_FALSE(cart->betList[0].winnings.has_value());
            EXPECT_FALSE(cart->winnings.has_value());
            // The error names the bet and both limits, so the message can be written without
            // reading the settings again.
            EXPECT_EQ(cart->errorList,
                      std::vector<CartDomainError>{CartDomainError::betOdds({cart->betList[0].id}, 1.1, 100000)});
        }
        // The toggle removes the bet, so the next row again finds a single bet in the cart.
        ASSERT_TRUE(toggle(id));  // out again, for the next row
    }
}

// Which errors a cart holds, in which order, and which winnings they take away.
TEST_F(BoostedOddsCartUseCaseTest, Errors_ExpiredThenMaximumThenOdds_EachClearingItsBets) {
    struct Row {
        const char* name;
        int validBets;
        bool expired;
        bool lowOdds;
        std::optional<std::int64_t> maxBets;  // the remote limit, else its default 8
        std::vector<Case> cases;
        // Bets keeping their winnings: the valid ones, or none.
        bool validBetsKeepWinnings;
    };
    // The last row has three bets against a limit of 2, one of them expired and one with odds of
    // 1.01, so all the rules apply at once. Too many bets is a fault of the whole cart and takes
    // away every bet's winnings; the other two errors touch only the bets concerned.
    const Row rows[] = {
        {"eight bets, the default limit", 8, false, false, std::nullopt, {}, true},
        {"nine bets over the default limit", 9, false, false, std::nullopt, {Case::maxBetsNumber}, false},
        {"an expired bet", 1, true, false, std::nullopt, {Case::expiredBets}, true},
        {"odds out of range", 1, false, true, std::nullopt, {Case::betOdds}, true},
        {"all three", 1, true, true, 2, {Case::expiredBets, Case::maxBetsNumber, Case::betOdds}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because a limit left by an earlier row would still be in the
        // settings.
        m_settings.setValue("demat_maxLimitCombiBonus", row.maxBets.value_or(8));
        std::optional<BoostedOddsCartDomainModel> emptied;
        m_useCase->removeAllBets([&](auto cart) { emptied = std::move(cart); });
        ASSERT_TRUE(emptied && emptied->betList.empty());
        for (int i = 1; i <= row.validBets; ++i) play(i, 2.0);
        // Closed one second before the server date, the nearest case to the limit that is tested
        // here.
        if (row.expired) play(100, 2.0, cartNow() - 1s);
        if (row.lowOdds) play(200, 1.01);

        const auto cart = m_useCase->getCart();
        EXPECT_EQ(casesOf(cart), row.cases);
        for (const auto& bet : cart.betList) {
            // Valid bets use ids 1 to 9, while 100 is the expired bet and 200 the one with low
            // odds.
            const bool valid = bet.marketBonusId < 100;
            EXPECT_EQ(bet.winnings.has_value(), valid && row.validBetsKeepWinnings) << bet.marketBonusId;
        }
        // One error is enough to remove the cart's total, even when the valid bets still show
        // their own winnings.
        EXPECT_EQ(cart.winnings.has_value(), row.cases.empty());
        if (row.cases.empty()) {
            // Each bet pays 2.0 times the default stake of 10, so eight bets give 160.
            EXPECT_NEAR(*cart.winnings, 20.0 * row.validBets, 1e-9);
        }
        for (const auto& error : cart.errorList) {
            if (const auto* expired = error.as<CartDomainError::ExpiredBets>()) {
                EXPECT_EQ(expired->betIds, std::vector<std::string>{betId(100)});
            }
            if (const auto* max = error.as<CartDomainError::MaxBetsNumber>()) {
                EXPECT_EQ(max->limit, row.maxBets.value_or(8));
            }
        }
    }
}

TEST_F(BoostedOddsCartUseCaseTest, ToggleBet_AddsFromTheOfferThenRemovesKeepingAnEmptyStoredCart) {
    // Sport 5, competition 9 and three lines: values that differ from one another, so a mix-up
    // between them would show.
    m_offer->addCombination(1, 1.85, cartNow() + 24h, 5, 9, 3);
    ASSERT_TRUE(toggle(1));
    const auto kept = m_repository->getCart();
    ASSERT_EQ(kept->betList.size(), 1u);
    const auto& bet = kept->betList[0];
    EXPECT_EQ(bet.stake, 10);
    EXPECT_EQ(bet.offers.size(), 3u);
    EXPECT_EQ(bet.sport->sportId, 5);
    EXPECT_EQ(bet.comp->compId, 9);
    // The creation date comes from the server date, not from the machine's clock.
    EXPECT_EQ(kept->creationDate, m_serverDate->now);

    const auto cart = m_useCase->getCart();
    ASSERT_EQ(cart.betList.size(), 1u);
    // One outcome for each of the three lines.
    EXPECT_EQ(cart.betList[0].outcomes(), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(cart.betList[0].sport, "Sport 5");
    EXPECT_FALSE(cart.betList[0].isBoostEnabled);
    EXPECT_EQ(cart.totalStake(), 10);

    ASSERT_TRUE(toggle(1));
    // Toggling out the last bet keeps the cart's row with an empty list, whereas removeBet on the
    // last bet deletes the cart.
    ASSERT_EQ(storedCarts().size(), 1u);
    EXPECT_TRUE(storedCarts()[0].betList.empty());
    const auto empty = m_useCase->getCart();
    EXPECT_TRUE(empty.betList.empty());
    EXPECT_TRUE(empty.errorList.empty());
    // An empty cart has a total of zero. An absent total is kept for a cart with an error.
    EXPECT_EQ(empty.winnings, 0.0);
    EXPECT_EQ(stored<CombiBonusRealmModel>(), 0u) << "the combination went with its last bet";
}

TEST_F(BoostedOddsCartUseCaseTest, ToggleBet_RefusesACombinationMissingFromTheOffer) {
    // A combination without lines can't be shown or played, so it is refused like one that the
    // offer lacks.
    m_offer->addCombination(1, 2.0, cartNow() + 24h, 1, 7, 0);  // announced without its lines
    EXPECT_FALSE(toggle(1));
    EXPECT_FALSE(toggle(2));  // not in the offer at all
    m_offer->addCombination(3, 2.0, cartNow() + 24h);
    // Set after combination 3 was added, so the refusal comes from the failed read and not from a
    // missing row.
    m_offer->failReads = true;
    EXPECT_FALSE(toggle(3));
    EXPECT_TRUE(storedCarts().empty()) << "a refused toggle stores nothing";
    EXPECT_EQ(m_repository->getCart(), nullptr);
}

TEST_F(BoostedOddsCartUseCaseTest, ToggleBet_SeveralSportsAndCompetitionsShowTheirTexts) {
    // Zero as sport and as competition marks a combination that spans several. No row exists to
    // name them, so the texts come from the resources.
    m_offer->addCombination(1, 3.0, cartNow() + 24h, 0, 0);
    ASSERT_TRUE(toggle(1));
    const auto bet = m_useCase->getCart().betList.at(0);
    EXPECT_EQ(bet.sportId, 0);
    EXPECT_EQ(bet.compId, 0);
    EXPECT_EQ(bet.sport, R::string::cart::myCartBoostedOddsMultiSport());
    EXPECT_EQ(bet.comp, R::string::cart::myCartBoostedOddsMultiComp());
}

TEST_F(BoostedOddsCartUseCaseTest, RemoveBet_TheLastOneDeletesTheStoredCart) {
    play(1, 2.0);
    play(2, 3.0);
    std::optional<BoostedOddsCartDomainModel> cart;
    m_useCase->removeBet(betId(1), [&](auto c) { cart = std::move(c); });
    ASSERT_EQ(cart->betList.size(), 1u);
    // The remaining bet at 3.0 with a stake of 10 gives 30, so the total was computed again after
    // the removal.
    EXPECT_NEAR(cart->winnings.value_or(0), 30.0, 1e-9);
    EXPECT_EQ(storedCarts().at(0).betList.size(), 1u);

    m_useCase->removeBet(betId(2), [&](auto c) { cart = std::move(c); });
    EXPECT_TRUE(cart->betList.empty());
    EXPECT_TRUE(storedCarts().empty());
    // The bets and lines go with the cart; rows left behind would no longer have an owner to
    // delete them.
    EXPECT_EQ(stored<CombiBonusCartBetRealmModel>(), 0u);
    EXPECT_EQ(stored<OfferBonusRealmModel>(), 0u);
}

TEST_F(BoostedOddsCartUseCaseTest, UpdateStake_StaysInMemoryUntilTheNextWrite) {
    play(1, 2.0);
    std::optional<BoostedOddsCartDomainModel> cart;
    // The winnings follow at once, 2.0 times 25, although nothing has been stored yet.
    m_useCase->updateStake(25, betId(1), [&](auto c) { cart = std::move(c); });
    EXPECT_NEAR(cart->winnings.value_or(0), 50.0, 1e-9);
    // The completion still runs for an unknown id and brings the cart as it was, but without
    // computed winnings.
    m_useCase->updateStake(30, "no such bet", [&](auto c) { cart = std::move(c); });
    EXPECT_EQ(cart->betList.at(0).stake, 25);
    EXPECT_EQ(cart->winnings, 0.0) << "no rule runs for an unknown bet";
    EXPECT_FALSE(cart->betList.at(0).winnings.has_value());

    // Reopening the store and rebuilding the stack drops the cached cart, which was the sole
    // holder of the stake of 25.
    m_environment.reopen();
    makeStack();
    EXPECT_EQ(m_useCase->getCart().betList.at(0).stake, 10) << "the last saved stake after a restart";

    m_useCase->updateStake(25, betId(1), [](auto) {});
    // Adding a bet saves the whole cart, so the pending 25 is stored with it. After the restart
    // the total is 25 plus the new bet's 10.
    play(2, 3.0);  // a write of the cart takes the stake along
    m_environment.reopen();
    makeStack();
    EXPECT_EQ(m_useCase->getCart().totalStake(), 35);
}

TEST_F(BoostedOddsCartUseCaseTest, GenerateQRCode_StoresTheSlipThenDeletesTheCartThenAsksForTheCode) {
    // Two closing times, so the slip's validity can be checked against the earlier one, 18 hours
    // from now.
    play(1, 2.0, cartNow() + 20h);
    play(2, 3.0, cartNow() + 18h);
    // Read now, because generating the code deletes the cart and the slip is then looked up under
    // this id.
    const auto cartId = m_repository->getCart()->id;
    // Held in the cached cart only. The slip must be made from that cart, since the stored bet
    // still has a stake of 10.
    m_useCase->updateStake(15, betId(2), [](auto) {});

    const auto outcome = generate();
    ASSERT_TRUE(outcome.created.has_value());
    EXPECT_TRUE(outcome.created->betList.empty());
    EXPECT_TRUE(storedCarts().empty());
    // The cache is emptied along with the store, so the played bets can't come back at the next
    // read.
    EXPECT_TRUE(m_useCase->getCart().betList.empty());

    const auto slip = std::dynamic_pointer_cast<BoostedOddsBetSlipDataModel>(m_codes->getBetSlip(cartId));
    ASSERT_NE(slip, nullptr) << "the slip takes the cart's id";
    EXPECT_EQ(slip->validityDate(), cartNow() + 18h);
    ASSERT_EQ(slip->betList.size(), 2u);
    EXPECT_EQ(slip->betList[1].stake, 15) << "the stake last entered, never written with the cart";
    // Deleting the cart must spare the combinations that the slip now uses. This works because the
    // slip is stored first; in the other order nothing would hold them.
    EXPECT_EQ(stored<CombiBonusRealmModel>(), 2u) << "the slip keeps the bets' shared children";

    EXPECT_EQ(m_reminders->scheduled, std::vector<std::string>{cartId});
    ASSERT_EQ(m_serviceCart->posted.size(), 1u);
    const auto posted = std::dynamic_pointer_cast<BoostedOddsBetSlipDomainModel>(m_serviceCart->posted[0]);
    ASSERT_NE(posted, nullptr);
    // The winnings sent are 2.0 times 10 plus 3.0 times 15, so the updated stake reaches the
    // remote client too.
    EXPECT_NEAR(posted->winnings.value_or(0), 20.0 + 45.0, 1e-9);
    // The hit carries the number of bets, the earliest closing time and the total stake, 10 plus
    // 15.
    EXPECT_EQ(m_tracking->generatedCodes,
              (std::vector<GeneratedCodeTrackingModel>{{"cotes_boostees", 2, cartNow() + 18h, 25}}));
}

// A cart with an error, or without bets, never becomes a slip: the slip could not be coded.
TEST_F(BoostedOddsCartUseCaseTest, GenerateQRCode_ACartInErrorStaysAndShowsItsErrors) {
    struct Row {
        const char* name;
        std::function<void()> fill;
        std::vector<Case> cases;
    };
    // The lambdas run inside the loop, after the cart has been emptied, so each row starts without
    // the bets of the one before.
    const Row rows[] = {
        {"no cart", [] {}, {}},
        {"an expired bet", [&] { play(1, 2.0, cartNow() - 1min); }, {Case::expiredBets}},
        {"odds out of range", [&] { play(1, 1.02); }, {Case::betOdds}},
        {"more bets than allowed",
         [&] {
             for (int i = 1; i <= 9; ++i) play(i, 2.0);
         },
         {Case::maxBetsNumber}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_useCase->removeAllBets([](auto) {});
        row.fill();
        // Compared afterwards with the stored carts, to show that a refused generation writes
        // nothing.
        const auto before = storedCarts();
        const auto outcome = generate();
        // With no cart at all the same completion runs and has no errors to show, so a caller
        // can't take an empty error list as proof that a code was made.
        ASSERT_TRUE(outcome.updated.has_value());
        EXPECT_EQ(casesOf(*outcome.updated), row.cases);
        EXPECT_EQ(storedCarts(), before);
        // Nothing later in the chain may have run either: no slip, no request for a code and no
        // tracking hit.
        EXPECT_TRUE(m_codes->getBetSlips().empty());
        EXPECT_TRUE(m_serviceCart->posted.empty());
        EXPECT_TRUE(m_tracking->generatedCodes.empty());
    }
}

TEST_F(BoostedOddsCartUseCaseTest, GenerateQRCode_AFailedWriteKeepsTheCartAndReportsIt) {
    auto failing = std::make_shared<FailingCodesRepository>();
    // Must come before play, because makeStack replaces the repository and the use case that the
    // bets go through.
    makeStack(failing);
    play(1, 2.0);
    // In memory only, so the stored stake stays at 10 while the cached one is 12; the checks below
    // look at each separately.
    m_useCase->updateStake(12, betId(1), [](auto) {});
    const auto before = storedCarts();

    const auto outcome = generate();
    ASSERT_TRUE(outcome.updated.has_value());
    // The cart itself is valid, so the technical error can only come from the failed write. It
    // takes the total away, as other errors do.
    EXPECT_EQ(casesOf(*outcome.updated), std::vector<Case>{Case::technical});
    EXPECT_FALSE(outcome.updated->winnings.has_value());
    // The cart is deleted only after the slip is stored, so a failed write can't lose the bets.
    EXPECT_EQ(storedCarts(), before) << "the cart and its bets are whole";
    EXPECT_EQ(m_useCase->getCart().betList.at(0).stake, 12) << "the cached cart keeps the stake entered";
    // No code is asked for a slip that wasn't stored, and neither the reminder nor the tracking
    // hit goes out.
    EXPECT_EQ(failing->generations, 0);
    EXPECT_TRUE(m_reminders->scheduled.empty());
    EXPECT_TRUE(m_tracking->generatedCodes.empty());
}

}  // namespace
}  // namespace quorva::test
