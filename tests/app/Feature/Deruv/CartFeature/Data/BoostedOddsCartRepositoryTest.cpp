/*
 * Tests how the boosted-odds cart is saved, cached, observed, refreshed from a new offer and
 * refilled from a code. Bets are built from a fake offer, saved through the repository, then
 * checked in two ways: through the repository's cached cart and through the rows in the store.
 * Calling makeStack between the two drops the cache, so the next read must come from the store.
 * Several tests also store an odds-betting cart or a code beside the cart, because these share
 * child rows with it and must survive its changes.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"

#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCase.h"
#include "tests/Support/Fakes/FakeBoostedOddsOfferDB.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// The offer and the delete helper live as long as the fixture, while makeStack replaces the
// repository; a test can thus restart the repository without losing the offer it has prepared.
class BoostedOddsCartRepositoryTest : public ::testing::Test {
protected:
    BoostedOddsCartRepositoryTest() { makeStack(); }

    // A new process: new repositories over the same store file.
    void makeStack() {
        // The new repository starts with no cached cart. Without this step a test would read back
        // the object it has just saved and prove nothing about the store.
        m_repository = std::make_shared<BoostedOddsCartRepository>(
            std::make_shared<BoostedOddsCartRealmDataSource>(m_deleteHelper), m_offer);
    }

    // A cart bet on combination `id` as the offer has it now.
    BoostedOddsCartBetDataModel bet(std::int64_t id) {
        // Reads the offer at the time of the call, so a bet built after an offer change carries
        // the new values. The combination, its sport and its competition must be in the offer, or
        // `at(0)` throws.
        BoostedOddsCartBetDataModel bet;
        bet.id = "bet-" + std::to_string(id);
        bet.combiBonus = m_offer->boostedOdds({id}).value().at(0);
        bet.offers = m_offer->listOfferBonus({id}).value();
        bet.sport = m_offer->sports({bet.combiBonus.sportRef}).value().at(0);
        bet.comp = m_offer->comps({bet.combiBonus.compRef}).value().at(0);
        bet.stake = 10;
        return bet;
    }
    // The cart id is fixed, so saving another cartOf result updates the stored cart instead of
    // adding a second one.
    std::shared_ptr<BoostedOddsCartDataModel> cartOf(std::vector<std::int64_t> ids) {
        auto cart = std::make_shared<BoostedOddsCartDataModel>();
        cart->id = "cart";
        cart->creationDate = cartNow();
        for (auto id : ids) cart->betList.push_back(bet(id));
        return cart;
    }
    // Goes past the repository and its cache, to count the rows that are really stored.
    template <class T>
    std::vector<T> stored() { return RealmDB::realm()->objects<T>().value(); }

    // Declared first, so the store opens before the other members are created and closes after
    // they are gone.
    RealmTestEnvironment m_environment;
    std::shared_ptr<DeleteRealmBetChildrenHelper> m_deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
    std::shared_ptr<FakeBoostedOddsOfferDB> m_offer = std::make_shared<FakeBoostedOddsOfferDB>();
    std::shared_ptr<BoostedOddsCartRepository> m_repository;
};

// Two combinations with two lines each give four line rows, on one sport and two competitions. The
// second identical save must leave those counts as they are, which shows that rows are matched by
// key rather than added again.
TEST_F(BoostedOddsCartRepositoryTest, Save_SharesChildrenByKeyAndDropsWhatNothingUses) {
    m_offer->addCombination(1, 2.0, cartNow() + 24h, 1, 7);
    m_offer->addCombination(2, 3.0, cartNow() + 24h, 1, 8);
    ASSERT_TRUE(m_repository->save(cartOf({1, 2})).isSuccess());
    ASSERT_TRUE(m_repository->save(cartOf({1, 2})).isSuccess());
    EXPECT_EQ(stored<CombiBonusCartRealmModel>().size(), 1u);
    EXPECT_EQ(stored<CombiBonusRealmModel>().size(), 2u);
    EXPECT_EQ(stored<OfferBonusRealmModel>().size(), 4u);
    EXPECT_EQ(stored<SportsRealmModel>().size(), 1u) << "one sport shared by both bets";
    EXPECT_EQ(stored<CompRealmModel>().size(), 2u);

    // An odds-betting bet uses competition 8 too.
    auto oddsBet = dataBet("odds-1", 5, 50);
    // The same key as the competition of combination 2, so that row now has users in both carts.
    oddsBet.comp = CompDataModel{8, "Comp 8", 1, 1, "fr"};
    CartDataModel oddsCart;
    oddsCart.id = "odds-cart";
    oddsCart.betList = {oddsBet};
    ASSERT_TRUE(CartDataSource(m_deleteHelper).save(oddsCart.toRealmModel()).isSuccess());

    // Bet 2 leaves the cart: its combination and two lines go, while competition 8 is still in
    // use. Deleting children without looking at the other cart would break the odds-betting bet.
    ASSERT_TRUE(m_repository->save(cartOf({1})).isSuccess());
    EXPECT_EQ(stored<CombiBonusCartBetRealmModel>().size(), 1u);
    EXPECT_EQ(stored<CombiBonusRealmModel>().size(), 1u) << "the removed bet's combination goes";
    EXPECT_EQ(stored<OfferBonusRealmModel>().size(), 2u);
    EXPECT_EQ(stored<CompRealmModel>().size(), 2u) << "competition 8 stays for the odds-betting bet";

    // The delete must clear the cached cart as well as the rows, otherwise getCart would still
    // return the old one.
    ASSERT_TRUE(m_repository->deleteCart().isSuccess());
    EXPECT_EQ(m_repository->getCart(), nullptr);
    EXPECT_TRUE(stored<CombiBonusRealmModel>().empty());
    ASSERT_TRUE(m_repository->deleteCart().isSuccess()) << "nothing to delete is a success";
}

TEST_F(BoostedOddsCartRepositoryTest, GetCart_ReadsTheStoreOnceAndDropsABetWithoutItsCombination) {
    m_offer->addCombination(1, 2.0, cartNow() + 24h);
    ASSERT_TRUE(m_repository->save(cartOf({1})).isSuccess());
    // A bet whose combination is missing, as an older store could hold.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
                    // Written straight to the store, because the repository saves bets with their
                    // combination. The change is made on a local cart and handed back with
                    // `realm.add`.
                    auto cart = realm.objects<CombiBonusCartRealmModel>().at(0);
                    CombiBonusCartBetRealmModel orphan;
                    orphan.id = "orphan";
                    cart.betList.push_back(orphan);
                    realm.add(cart);
                }).isSuccess());
    // The first repository still caches the cart from before the direct write, so a fresh one has
    // to do the read.
    makeStack();
    const auto cart = m_repository->getCart();
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->betList.size(), 1u);
    EXPECT_EQ(cart->betList[0], bet(1));
    // Compares pointers, not contents: a second call must return the same object and not a new
    // mapping of the rows.
    EXPECT_EQ(m_repository->getCart(), cart) << "every caller shares the cached cart";
}

// Signals pass through the environment's queue, so each count is read after the queue has been
// drained. The total grows by exactly one per step, which also rules out a double signal for a
// single write.
TEST_F(BoostedOddsCartRepositoryTest, ObserveBets_SignalsAtOnceAndAfterEverySaveOrDelete) {
    m_offer->addCombination(1, 2.0, cartNow() + 24h);
    int signals = 0;
    auto token = m_repository->observeBets([&] { ++signals; });
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(signals, 1);
    ASSERT_TRUE(m_repository->save(cartOf({1})).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(signals, 2);
    ASSERT_TRUE(m_repository->deleteCart().isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(signals, 3);
}

// After a new offer: the stored copies and the cached cart take the new rows; what the new
// offer lacks keeps its old values, and nothing is removed.
TEST_F(BoostedOddsCartRepositoryTest, UpdateBoostedOddsCart_RefreshesStoreCacheAndStoredCodes) {
    // The three combinations share competition 7, so one renamed row has to show up in bets whose
    // own combination changed and in those whose combination didn't.
    m_offer->addCombination(1, 2.0, cartNow() + 24h, 1, 7);
    m_offer->addCombination(2, 3.0, cartNow() + 24h, 1, 7);
    m_offer->addCombination(3, 4.0, cartNow() + 24h, 1, 7);
    ASSERT_TRUE(m_repository->save(cartOf({1, 2})).isSuccess());
    // A stored code shares combination 3 with nobody but holds it.
    MyQRCodesDataSource codes(m_deleteHelper);
    // The code's bet gets an id of its own and holds a combination that the cart lacks; a refresh
    // limited to the cart's bets would miss it.
    auto slipBet = bet(3);
    slipBet.id = "slip-bet";
    ASSERT_TRUE(codes.save(BoostedOddsBetSlipDataModel("slip", {slipBet}, cartNow() + 24h, std::nullopt, std::nullopt,
                                                       cartNow()))
                    .isSuccess());

    m_offer->combination(1).coteAfter = 2.2;     // odds changed
    m_offer->combination(3).coteAfter = 4.4;     // the code's combination too
    m_offer->removeCombination(2);               // gone from the offer
    m_offer->compRows.at(0).comp = "Comp seven";  // renamed
    m_offer->lineRows.erase(m_offer->lineRows.begin());  // combination 1 keeps one line only

    // The null is the odds-betting cart's repository, which this call doesn't need.
    UpdateCartUseCase(nullptr, m_repository).updateBoostedOddsCart();

    // Combination 1 takes odds 2.2 and drops from two lines to one. Combination 2 keeps odds 3.0
    // and both its lines, because its absence from the offer isn't read as a deletion.
    const auto cached = m_repository->getCart();
    EXPECT_DOUBLE_EQ(cached->betList[0].combiBonus.coteAfter, 2.2);
    EXPECT_EQ(cached->betList[0].offers.size(), 1u);
    EXPECT_EQ(cached->betList[0].comp->comp, "Comp seven");
    EXPECT_DOUBLE_EQ(cached->betList[1].combiBonus.coteAfter, 3.0) << "a combination gone keeps its old values";
    EXPECT_EQ(cached->betList[1].offers.size(), 2u);

    makeStack();  // the store says the same
    const auto reread = m_repository->getCart();
    EXPECT_DOUBLE_EQ(reread->betList[0].combiBonus.coteAfter, 2.2);
    EXPECT_DOUBLE_EQ(reread->betList[1].combiBonus.coteAfter, 3.0);
    // Competitions are refreshed separately from combinations, so even the bet whose combination
    // has gone shows the new name.
    EXPECT_EQ(reread->betList[1].comp->comp, "Comp seven");
    const auto slip = codes.getBoostedOddsBetSlip("slip");
    ASSERT_NE(slip, nullptr);
    EXPECT_DOUBLE_EQ(slip->betList.at(0).combiBonus.coteAfter, 4.4);
    EXPECT_EQ(stored<CombiBonusRealmModel>().size(), 3u) << "nothing removed";
}

TEST_F(BoostedOddsCartRepositoryTest, UpdateBoostedOddsCart_AFailedReadKeepsThatKindAsItWas) {
    m_offer->addCombination(1, 2.0, cartNow() + 24h);
    ASSERT_TRUE(m_repository->save(cartOf({1})).isSuccess());
    // The new odds would be visible if the read worked. With failing reads both the cache and the
    // store must stay at 2.0, as a failure says nothing about what the offer holds.
    m_offer->combination(1).coteAfter = 9.0;
    m_offer->failReads = true;
    UpdateCartUseCase(nullptr, m_repository).updateBoostedOddsCart();
    EXPECT_DOUBLE_EQ(m_repository->getCart()->betList[0].combiBonus.coteAfter, 2.0);
    makeStack();
    EXPECT_DOUBLE_EQ(m_repository->getCart()->betList[0].combiBonus.coteAfter, 2.0);
}

// Playing a boosted-odds code again: its bets replace the cart under new ids.
TEST_F(BoostedOddsCartRepositoryTest, RestartFromBetSlip_RefillsTheBoostedOddsCart) {
    m_offer->addCombination(1, 2.0, cartNow() + 24h);
    m_offer->addCombination(2, 3.0, cartNow() + 24h);
    m_offer->addCombination(3, 4.0, cartNow() + 24h);
    // The cart starts with another combination, so the test can tell a replacement from an
    // addition.
    ASSERT_TRUE(m_repository->save(cartOf({3})).isSuccess());
    auto codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(m_deleteHelper),
                                                       std::make_shared<FakeServiceCartRemoteDataSource>(),
                                                       [] { return PrivacyOptins{}; });
    auto first = bet(1);
    first.stake = 7;
    ASSERT_TRUE(codes->save(BoostedOddsBetSlipDataModel("slip", {first, bet(2)}, cartNow() + 24h, std::nullopt,
                                                        std::nullopt, cartNow()))
                    .isSuccess());
    InMemoryConfiguration settings;
    // One hour after the code was created, so the cart's creation date shows whether it came from
    // the server date or was copied from the code.
    auto serverDate = std::make_shared<FakeServerDateRepository>(cartNow() + 1h);
    // Filled by position, so the order matters. The gain use case gets no grid, and the null
    // entries are collaborators that a boosted-odds restart can do without.
    MyQRCodesUseCase useCase(MyQRCodesUseCase::Dependencies{
        codes, std::make_shared<CartGainUseCase>(nullptr, settings.configuration), nullptr, {}, settings.configuration,
        serverDate, nullptr, m_repository});

    const auto slip = useCase.restartFromBetSlip("slip");
    ASSERT_NE(slip, nullptr);
    makeStack();
    const auto cart = m_repository->getCart();
    ASSERT_EQ(cart->betList.size(), 2u);
    EXPECT_EQ(cart->betList[0].combiBonus.marketBonusId, 1);
    EXPECT_EQ(cart->betList[0].stake, 7);
    // The code still holds its own bet under the old id, so the cart's copy needs a different one.
    EXPECT_NE(cart->betList[0].id, first.id);
    EXPECT_EQ(cart->creationDate, cartNow() + 1h);
    EXPECT_NE(codes->getBetSlip("slip"), nullptr) << "the code stays";
}

}  // namespace
}  // namespace quorva::test
