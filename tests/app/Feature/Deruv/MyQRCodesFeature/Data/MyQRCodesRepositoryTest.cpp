/*
 * Tests the QR code repository on a Realm test environment with a fake cart service, so saving,
 * reading and deleting go through real storage while the test decides when and how each post is
 * answered. Slips are built as data models, saved, and turned into domain models for the
 * generation calls. The tests cover shared pending posts, deletion during a post, replacement,
 * reading order and removal of unreadable records. The last two work on the domain models alone,
 * without storage.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace quorva::test {
namespace {

// Makes one bet per end date and takes the slip's validity from the earliest, so ends must not be
// empty. The numbers depend on the id's length and the index: a one-letter id starts at 110 and
// 1010, so slips "A" and "B" share them and differ by their ids.
std::shared_ptr<OddsBettingBetSlipDataModel> dataSlip(const std::string& id, std::vector<platform::Date> ends) {
    std::vector<CartBetDataModel> bets;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        bets.push_back(dataBet(id + "-b" + std::to_string(i), 100 + static_cast<std::int64_t>(i) + id.size() * 10,
                               1000 + static_cast<std::int64_t>(i) + id.size() * 10, 1, 2.0, ends[i]));
    }
    return std::make_shared<OddsBettingBetSlipDataModel>(id, CartDataType::single, bets, 10, 10, 2,
                                                         OddsBettingBetSlipDataModel::earliestEnd(bets).value(),
                                                         std::nullopt, std::nullopt, cartNow());
}

std::shared_ptr<BaseBetSlipDomainModel> domainSlip(const OddsBettingBetSlipDataModel& data) {
    return OddsBettingBetSlipDomainModel::fromDataModel(data, 1.1);
}

class MyQRCodesRepositoryTest : public ::testing::Test {
protected:
    // Returns a domain model built from the saved data, not one read back, so later changes to the
    // caller's object and to the stored record can be checked separately.
    std::shared_ptr<BaseBetSlipDomainModel> stored(const std::string& id) {
        auto slip = dataSlip(id, {cartNow() + std::chrono::hours(1)});
        EXPECT_TRUE(m_repository->save(*slip).isSuccess());
        return domainSlip(*slip);
    }

    // Declared first so that the Realm environment exists before the repository is built and
    // outlives the fixture's hold on it.
    RealmTestEnvironment m_environment;
    std::shared_ptr<FakeServiceCartRemoteDataSource> m_service = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<MyQRCodesRepository> m_repository = std::make_shared<MyQRCodesRepository>(
        std::make_shared<MyQRCodesDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()), m_service,
        [] { return PrivacyOptins{}; });
};

// B is already pending when the second call arrives, so that call posts only C, yet both callers
// hear about B. An answer goes to the callers that asked for the slip, whether it is a success or
// a failure.
TEST_F(MyQRCodesRepositoryTest, GenerateQRCodes_PendingSlipsPostedOnceAndEveryCallerTold) {
    auto a = stored("A"), b = stored("B"), c = stored("C");
    std::vector<std::string> p1, p2;
    m_repository->generateQRCodes({a, b}, [&](QRCodeStatus, auto slip) { p1.push_back(slip->id()); });
    m_repository->generateQRCodes({b, c}, [&](QRCodeStatus, auto slip) { p2.push_back(slip->id()); });
    EXPECT_EQ(m_service->posts, (std::vector<std::vector<std::string>>{{"A", "B"}, {"C"}}));

    m_service->respond("B", QRCodeStatus::success);
    EXPECT_EQ(p1, std::vector<std::string>{"B"});
    EXPECT_EQ(p2, std::vector<std::string>{"B"});
    m_service->respond("C", QRCodeStatus::networkFailure);
    EXPECT_EQ(p2, (std::vector<std::string>{"B", "C"}));
    // The second caller has had both its answers by now, but its block stays while A is pending;
    // blocks are released together once no post is left.
    EXPECT_EQ(m_repository->progressBlockCount(), 2u);
    m_service->respond("A", QRCodeStatus::serverFailure);
    EXPECT_EQ(p1, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(m_repository->progressBlockCount(), 0u) << "dropped once nothing is pending";

    auto storedB = m_repository->getBetSlip("B");
    EXPECT_EQ(storedB->serviceCartUId(), "uid-B");
    EXPECT_TRUE(storedB->qrCodeImageData());
    EXPECT_FALSE(m_repository->getBetSlip("C")->serviceCartUId()) << "a failure stores nothing";
}

// The slip is deleted between the post and its answer. Writing the answer must not bring the
// record or its bets back, and a null progress callback must be accepted.
TEST_F(MyQRCodesRepositoryTest, GenerateQRCodes_SuccessForADeletedSlipStoresNothing) {
    auto a = stored("A");
    m_repository->generateQRCodes({a}, nullptr);
    // An id that is not stored does not make the deletion fail.
    ASSERT_TRUE(m_repository->deleteBetSlips({"A", "unknown"}).isSuccess());
    m_service->respond("A", QRCodeStatus::success);
    EXPECT_EQ(a->serviceCartUId(), "uid-A") << "the caller's object carries the answer";
    EXPECT_FALSE(m_repository->getBetSlip("A"));
    EXPECT_EQ(RealmDB::realm()->count<CartBetRealmModel>().value(), 0u);
}

TEST_F(MyQRCodesRepositoryTest, Save_ValidityIsTheEarliestEndAndSaveReplaces) {
    // The earliest end, 18 hours, is neither first nor unique, so taking the first bet's end of 20
    // would be caught.
    auto slip = dataSlip("S", {cartNow() + std::chrono::hours(20), cartNow() + std::chrono::hours(18),
                               cartNow() + std::chrono::hours(18)});
    ASSERT_TRUE(m_repository->save(*slip).isSuccess());
    auto read = std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(m_repository->getBetSlip("S"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->validityDate(), cartNow() + std::chrono::hours(18));
    EXPECT_EQ(read->betList, slip->betList);

    read->setServiceCartUId("new");
    // Saving under an existing id must overwrite: one slip remains and it carries the new value.
    ASSERT_TRUE(m_repository->save(*read).isSuccess());
    auto all = m_repository->getBetSlips();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->serviceCartUId(), "new");
}

// The bonus id is repeated in the offer and in the combined bonus, and the end date sits in the
// bonus, from which the slip's validity is later derived.
BoostedOddsCartBetDataModel boostedBet(const std::string& id, std::int64_t marketBonusId, platform::Date end,
                                       std::int64_t stake) {
    BoostedOddsCartBetDataModel bet;
    bet.id = id;
    bet.offers = {OfferBonusDataModel{900, marketBonusId, 1.5, "A - B", "1", 1, 4, 1, 55}};
    bet.combiBonus = BoostedOddsDataModel{marketBonusId, end, 20, 3.75, 4.5, 0, 7, 1, 3, 8, "Combi"};
    bet.sport = SportsDataModel{1, "Football", 1};
    bet.comp = CompDataModel{7, "Ligue 1", 1, 1, "fr"};
    bet.stake = stake;
    return bet;
}

// Slips are saved as P, B, O and come back as O, B, P, so the order follows the kind of slip and
// not the time of saving.
TEST_F(MyQRCodesRepositoryTest, GetBetSlips_EveryKindInItsOrderAndReadBack) {
    TombraSportsBetDataModel line;
    line.id = "line-1";
    line.creationDate = cartNow();
    line.events[4711] = TombraSportsEventBet::outcomes({"1", "N"});
    ASSERT_TRUE(m_repository->save(TombraSportsBetSlipDataModel("P", cartNow() + std::chrono::hours(5), std::nullopt,
                                                                std::nullopt, cartNow(), 77, {line}))
                    .isSuccess());
    ASSERT_TRUE(m_repository->save(BoostedOddsBetSlipDataModel("B",
                                                               {boostedBet("bb1", 31, cartNow() + std::chrono::hours(9), 5),
                                                                boostedBet("bb2", 32, cartNow() + std::chrono::hours(4), 7)},
                                                               cartNow(), std::nullopt, std::nullopt, cartNow()))
                    .isSuccess());
    stored("O");

    std::vector<std::string> ids;
    for (const auto& slip : m_repository->getBetSlips()) ids.push_back(slip->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"O", "B", "P"}));

    auto boosted = std::dynamic_pointer_cast<BoostedOddsBetSlipDataModel>(m_repository->getBetSlip("B"));
    ASSERT_TRUE(boosted);
    // The bets end in 9 and 4 hours, so the slip is valid for 4.
    EXPECT_EQ(boosted->validityDate(), cartNow() + std::chrono::hours(4)) << "derived from the bets on read";
    EXPECT_EQ(boosted->betList[0], boostedBet("bb1", 31, cartNow() + std::chrono::hours(9), 5));
    auto boostedModel = BoostedOddsBetSlipDomainModel::fromDataModel(*boosted);
    // Sum of the two bets' stakes, 5 + 7.
    EXPECT_EQ(boostedModel->totalStake(), 12);
    EXPECT_DOUBLE_EQ(boostedModel->betList[0].odds, 4.5);
    EXPECT_EQ(boostedModel->betList[0].offerBonusList[0].pronostic, "1");

    auto pool = std::dynamic_pointer_cast<TombraSportsBetSlipDataModel>(m_repository->getBetSlip("P"));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->numtirInterne, 77);
    EXPECT_EQ(pool->validityDate(), cartNow() + std::chrono::hours(5));
    EXPECT_EQ(pool->bets, std::vector{line});

    ASSERT_TRUE(m_repository->deleteBetSlips({"B", "P"}).isSuccess());
    EXPECT_EQ(m_repository->getBetSlips().size(), 1u);
    // Deleting a slip must take its child bets along, or they would stay in the store without an
    // owner.
    EXPECT_EQ(RealmDB::realm()->count<CombiBonusCartBetRealmModel>().value(), 0u);
}

// A record that cannot be turned into a model is removed while reading, both when listing and when
// looking up a single id. The readable slip O and its bet must survive.
TEST_F(MyQRCodesRepositoryTest, UnreadableStoredSlips_AreDeletedWhenMet) {
    stored("O");
    // Written straight to Realm, because these broken records could not be produced by saving a
    // regular slip through the repository.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        CombiBonusBetSlipRealmModel noBets;  // its validity comes from its bets
        noBets.id = "B-broken";
        realm.add(noBets);
        BetSlipRealmModel unknownType;
        unknownType.id = "O-broken";
        unknownType.privateTypeSelection = 7;
        unknownType.betList = {dataBet("b1", 1, 11).toRealmModel()};
        realm.add(unknownType);
    }).isSuccess());

    ASSERT_EQ(m_repository->getBetSlips().size(), 1u);
    EXPECT_EQ(RealmDB::realm()->count<BetSlipRealmModel>().value(), 1u) << "not left to come back";
    EXPECT_EQ(RealmDB::realm()->count<CombiBonusBetSlipRealmModel>().value(), 0u);
    EXPECT_EQ(RealmDB::realm()->count<CartBetRealmModel>().value(), 1u) << "the dropped slip's bets go with it";

    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        BetSlipRealmModel unknownType;
        unknownType.id = "O-broken-3";
        unknownType.privateTypeSelection = 9;
        realm.add(unknownType);
    }).isSuccess());
    EXPECT_FALSE(m_repository->getBetSlip("O-broken-3"));
    EXPECT_EQ(RealmDB::realm()->count<BetSlipRealmModel>().value(), 1u);
}

// Each type takes its total from another place: single adds the bets, 10 + 20 + 5 = 35, combined
// uses its own stake of 7, and multiple reads a field that starts at 0. With type none no model is
// made.
TEST(OddsBettingBetSlipDomainModel, TotalStake_ByBetType) {
    auto data = dataSlip("T", {cartNow(), cartNow(), cartNow()});
    data->betList[0].stake = 10;
    data->betList[1].stake = 20;
    data->betList[2].stake = 5;
    data->combinedStake = 7;
    auto single = OddsBettingBetSlipDomainModel::fromDataModel(*data, 1.1);
    EXPECT_EQ(single->totalStake(), 35);
    data->typeSelection = CartDataType::combined;
    EXPECT_EQ(OddsBettingBetSlipDomainModel::fromDataModel(*data, 1.1)->totalStake(), 7);
    data->typeSelection = CartDataType::multiple;
    auto multiple = OddsBettingBetSlipDomainModel::fromDataModel(*data, 1.1);
    EXPECT_EQ(multiple->totalStake(), 0) << "until the gains update";
    multiple->multipleTotalStake = 30;
    EXPECT_EQ(multiple->totalStake(), 30);
    data->typeSelection = CartDataType::none;
    EXPECT_FALSE(OddsBettingBetSlipDomainModel::fromDataModel(*data, 1.1));
}

// The total of 4 comes from the summary and not from the two lines.
TEST(TombraSportsBetSlipDomainModel, TotalStakeAndLineEquality) {
    TombraSportsBetSlipBetDomainModel line{"l1", cartNow(),
                                           TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::oneDouble),
                                           {{4711, TombraSportsEventBet::outcomes({"1", "N"})}},
                                           {1, 0, 2}};
    auto other = line;
    other.quickPickMode = TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::twoDoubles);
    EXPECT_NE(line, other) << "lines differing only in the quick-pick weight";
    TombraSportsBetSlipDomainModel slip("P", cartNow(), std::nullopt, std::nullopt, cartNow(), 77, {line, other},
                                        TombraSportsBetSlipSummaryDomainModel{4}, TombraSportsGridDomainModel{});
    EXPECT_EQ(slip.totalStake(), 4);
    // The uid is set through the base pointer and read through the derived one, which shows that
    // both use the same stored value.
    std::shared_ptr<BaseBetSlipDomainModel> base = std::make_shared<TombraSportsBetSlipDomainModel>(slip);
    base->setServiceCartUId("uid");
    EXPECT_EQ(std::dynamic_pointer_cast<TombraSportsBetSlipDomainModel>(base)->serviceCartUId(), "uid");
}

}  // namespace
}  // namespace quorva::test
