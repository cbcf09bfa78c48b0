// The codes use cases over a real code store and cart store; the remote service only records.
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"

#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

#include "tests/Support/Fakes/FakeNewBetIndicatorDataSource.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// The offer's pool-game draws, by draw number.
class FakeTombraSportsOffer final : public TombraSportsOfferDataSourceProtocol {
public:
    platform::Result<std::vector<TombraSportsGridDataModel>, DBError> getOfferGrids(TombraSportsOfferGridStatus,
                                                                                  platform::Date) override {
        return platform::ok(std::vector<TombraSportsGridDataModel>{});
    }
    platform::Result<TombraSportsGridDataModel, DBError> getOpenGrid(std::int64_t numtirInterne) override {
        const auto found = grids.find(numtirInterne);
        if (found == grids.end()) return platform::err(DBError::elementNotFound());
        return platform::ok(found->second);
    }
    std::optional<std::pair<std::int64_t, platform::Date>> getGridStatusInOffer(std::int64_t) override {
        return std::nullopt;
    }
    std::map<std::int64_t, TombraSportsGridDataModel> grids;
};

class MyQRCodesUseCaseTest : public ::testing::Test {
protected:
    MyQRCodesUseCaseTest() {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        m_cart = std::make_shared<CartRepository>(std::make_shared<CartDataSource>(deleteHelper), m_offer, m_offer);
        m_codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper), m_service,
                                                        [] { return PrivacyOptins{}; });
        m_useCase = std::make_unique<MyQRCodesDetailUseCase>(MyQRCodesUseCase::Dependencies{
            m_codes, std::make_shared<CartGainUseCase>(m_grid, m_configuration), m_cart,
            [this](const BaseBetSlipDataModel& slip) { m_reminderRemovals.push_back(slip.id()); }, m_configuration,
            m_serverDate, std::make_shared<TombraSportsRepository>(m_tombraOffer, nullptr, nullptr, m_clock)},
            MyQRCodesDetailUseCase::DetailDependencies{
                std::make_shared<ValidatedBetSlipRepository>(m_validated, &TombraSportsValidatedBetSlipDomainMapping::mapToData),
                std::make_shared<NewBetIndicatorRepository>(m_indicator),
                [this](const OddsBettingValidatedBetSlipDomainModel& slip) { m_followed.push_back(slip.id); }, m_clock});
    }

    // A combined slip of two bets (odds 2.0 and 1.5) valid until `validity`.
    void store(const std::string& id, platform::Date validity, platform::Date created = cartNow(),
               std::optional<std::string> image = std::nullopt) {
        std::optional<BaseBetSlipDataModel::ImageData> data;
        if (image) data = BaseBetSlipDataModel::ImageData(image->begin(), image->end());
        const OddsBettingBetSlipDataModel slip(
            id, CartDataType::combined,
            {dataBet(id + "-A", ++m_event, ++m_market, 1, 2.0, validity), dataBet(id + "-B", ++m_event, ++m_market, 2, 1.5,
                                                                                   validity + 1h)},
            10, 10, 2, validity, std::nullopt, data, created);
        ASSERT_TRUE(m_codes->save(slip).isSuccess());
    }

    // A boosted-odds slip of one bet on combination `combination` at `cote`, staked 5 (snapshots
    // are shared by combination id, so each slip gets its own).
    void storeBoosted(const std::string& id, double cote, std::int64_t combination) {
        BoostedOddsCartBetDataModel bet;
        bet.id = id + "-BET";
        bet.stake = 5;
        bet.combiBonus.marketBonusId = combination;
        bet.combiBonus.finTs = m_serverDate->now + 5h;
        bet.combiBonus.bonusPer = 20;
        bet.combiBonus.coteBefore = cote - 0.5;
        bet.combiBonus.coteAfter = cote;
        bet.combiBonus.compRef = 7;
        bet.combiBonus.sportRef = 1;
        bet.combiBonus.indexList = 901;
        bet.combiBonus.marketTypeId = 9;
        bet.combiBonus.marketTypeLabel = "Boost";
        bet.offers = {OfferBonusDataModel{11, combination, 1.5, "A - B", "A", 1, 901, 1, ++m_event},
                      OfferBonusDataModel{12, combination, 1.6, "C - D", "D", 2, 901, 3, ++m_event}};
        bet.comp = CompDataModel{7, "Ligue 1", 1, 1, "fr"};
        bet.sport = SportsDataModel{1, "Football", 1};
        const BoostedOddsBetSlipDataModel slip(id, {bet}, bet.combiBonus.finTs, std::nullopt, std::nullopt, cartNow());
        ASSERT_TRUE(m_codes->save(slip).isSuccess());
    }

    // A pool-game slip of draw `draw` with one line: a double on match 11, a triple on match 12.
    void storePool(const std::string& id, std::int64_t draw, platform::Date created = cartNow()) {
        TombraSportsBetDataModel line;
        line.id = id + "-L";
        line.creationDate = created;
        line.events[11] = TombraSportsEventBet::outcomes({"1", "N"});
        line.events[12] = TombraSportsEventBet::outcomes({"1", "N", "2"});
        const TombraSportsBetSlipDataModel slip(id, m_serverDate->now + 5h, std::nullopt, std::nullopt, created, draw,
                                                {line});
        ASSERT_TRUE(m_codes->save(slip).isSuccess());
    }

    void offerDraw(std::int64_t draw) {
        TombraSportsGridDataModel grid;
        grid.numtirInterne = draw;
        grid.events.emplace();
        for (std::int64_t eventId : {11, 12}) {
            TombraSportsEventDataModel event;
            event.eventId = eventId;
            grid.events->push_back(event);
        }
        m_tombraOffer->grids[draw] = grid;
    }

    std::vector<std::string> ids(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& slips) {
        std::vector<std::string> result;
        for (const auto& slip : slips) result.push_back(slip->id());
        return result;
    }

    bool m_readOnlyStore = false;
    RealmTestEnvironment m_environment{[this](platform::ObjectStoreConfiguration& c) { c.readOnly = m_readOnlyStore; }};
    std::shared_ptr<FakeCartOfferDB> m_offer = std::make_shared<FakeCartOfferDB>();
    test::InMemoryConfiguration m_settings;
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> m_grid = std::make_shared<FakeCombiBoostGrid>();
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<FakeServiceCartRemoteDataSource> m_service = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<FakeTombraSportsOffer> m_tombraOffer = std::make_shared<FakeTombraSportsOffer>();
    std::shared_ptr<CartRepository> m_cart;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<MyQRCodesDetailUseCase> m_useCase;
    std::vector<std::string> m_reminderRemovals;
    std::shared_ptr<ValidatedBetSlipRealmDataSource> m_validated =
        std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
    std::shared_ptr<FakeNewBetIndicatorDataSource> m_indicator = std::make_shared<FakeNewBetIndicatorDataSource>();
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>(cartNow());
    std::vector<std::string> m_followed;
    std::int64_t m_event = 100;
    std::int64_t m_market = 1000;
};

TEST_F(MyQRCodesUseCaseTest, ValidSlips_NewestFirstWithWinningsAndExpiredOnesDeleted) {
    EXPECT_TRUE(m_useCase->getValidBetSlips().empty());
    const platform::Date now = m_serverDate->now;
    store("OLD", now + 5h, now - 2h);
    store("EXPIRES-NOW", now, now);
    store("NEW", now + 1s, now);
    store("GONE", now - 1h, now - 3h);

    const auto valid = m_useCase->getValidBetSlips();
    EXPECT_EQ(ids(valid), (std::vector<std::string>{"NEW", "OLD"}));
    EXPECT_EQ(m_codes->getBetSlip("EXPIRES-NOW"), nullptr) << "valid strictly before its validity date";
    EXPECT_EQ(m_codes->getBetSlip("GONE"), nullptr);
    EXPECT_EQ(m_codes->getBetSlips().size(), 2u);
    const auto slip = std::dynamic_pointer_cast<OddsBettingBetSlipDomainModel>(valid[0]);
    ASSERT_TRUE(slip && slip->combinedWinningsWithBoost);
    EXPECT_DOUBLE_EQ(*slip->combinedWinningsWithBoost, 30.0);
    EXPECT_TRUE(m_reminderRemovals.empty()) << "expiry does not touch reminders";
}

TEST_F(MyQRCodesUseCaseTest, PoolGameSlip_ListedWithItsSummaryOnlyWhileItsDrawIsOffered) {
    storePool("POOL", 77, m_serverDate->now - 1h);
    storePool("NO-DRAW", 78, m_serverDate->now);
    store("ODDS", m_serverDate->now + 5h, m_serverDate->now - 2h);
    offerDraw(77);

    const auto slips = m_useCase->getValidBetSlips();
    EXPECT_EQ(ids(slips), (std::vector<std::string>{"POOL", "ODDS"}));
    const auto pool = std::dynamic_pointer_cast<TombraSportsBetSlipDomainModel>(m_useCase->getBetSlip("POOL"));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->grid.numtirInterne, 77);
    ASSERT_EQ(pool->bets.size(), 1u);
    EXPECT_EQ(pool->bets[0].summary, (TombraSportsBetSlipBetSummaryDomainModel{1, 1, 6}));
    EXPECT_EQ(pool->totalStake(), 6);
    EXPECT_EQ(m_useCase->getBetSlip("NO-DRAW"), nullptr);
    EXPECT_TRUE(m_codes->getBetSlip("NO-DRAW")) << "hidden, not deleted";
}

TEST_F(MyQRCodesUseCaseTest, ShowingAPoolGameCode_KeepsOneCopyAndLaterOnlyItsCodeId) {
    storePool("NO-DRAW", 78);
    const auto [hidden, hiddenIsNew] = m_useCase->saveBetSlipToMyBets("NO-DRAW");
    EXPECT_EQ(hidden, nullptr);
    EXPECT_FALSE(hiddenIsNew);
    EXPECT_TRUE(m_validated->getTombraSportsValidatedBetSlips().empty());
    EXPECT_FALSE(m_indicator->enabled);

    storePool("POOL", 77);
    offerDraw(77);
    const auto [first, firstIsNew] = m_useCase->saveBetSlipToMyBets("POOL");
    ASSERT_TRUE(std::dynamic_pointer_cast<TombraSportsBetSlipDomainModel>(first));
    EXPECT_TRUE(firstIsNew);
    EXPECT_TRUE(m_indicator->enabled);
    auto kept = m_validated->getTombraSportsValidatedBetSlips();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, "POOL");
    EXPECT_EQ(kept[0].serviceCartUId, "") << "no code id yet";
    EXPECT_EQ(kept[0].numtirInterne, 77);
    EXPECT_EQ(kept[0].validationDate, cartNow());
    EXPECT_FALSE(kept[0].isServiceCartValidated);
    const auto stored = std::dynamic_pointer_cast<TombraSportsBetSlipDataModel>(m_codes->getBetSlip("POOL"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(kept[0].bets, stored->bets);

    // The player's copy moves on (validated at the shop, resulted), and the code got its id.
    kept[0].isServiceCartValidated = true;
    kept[0].resultedDate = cartNow() + 2h;
    ASSERT_TRUE(m_validated->save(kept[0]).isSuccess());
    auto slip = m_codes->getBetSlip("POOL");
    slip->setServiceCartUId("cart-000077");
    ASSERT_TRUE(m_codes->save(*slip).isSuccess());
    m_indicator->enabled = false;
    m_clock->advance(3h);

    const auto [again, againIsNew] = m_useCase->saveBetSlipToMyBets("POOL");
    ASSERT_TRUE(again);
    EXPECT_FALSE(againIsNew);
    EXPECT_FALSE(m_indicator->enabled) << "raised only the first time";
    const auto after = m_validated->getTombraSportsValidatedBetSlips();
    ASSERT_EQ(after.size(), 1u);
    auto expected = kept[0];
    expected.serviceCartUId = "cart-000077";
    EXPECT_EQ(after[0], expected) << "only the code id changed";
}

TEST_F(MyQRCodesUseCaseTest, DeleteBetSlip_WithdrawsItsReminderAndReturnsIt) {
    store("A", m_serverDate->now + 5h);
    EXPECT_EQ(m_useCase->deleteBetSlip("UNKNOWN"), nullptr);
    EXPECT_TRUE(m_reminderRemovals.empty());
    const auto deleted = m_useCase->deleteBetSlip("A");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->id(), "A");
    EXPECT_EQ(m_reminderRemovals, (std::vector<std::string>{"A"}));
    EXPECT_EQ(m_codes->getBetSlip("A"), nullptr);
}

TEST_F(MyQRCodesUseCaseTest, RestartFromBetSlip_ReplacesTheCartWithNewIdsAndSameSnapshots) {
    store("SLIP", m_serverDate->now + 5h);
    m_cart->setCachedCart(std::make_shared<CartDataModel>(CartDataModel::makeNewCart(m_serverDate->now)));
    m_cart->getCart()->betList.push_back(dataBet("OLD-BET", 9, 99));
    ASSERT_TRUE(m_cart->saveCart().isSuccess());

    EXPECT_EQ(m_useCase->restartFromBetSlip("NONE"), nullptr);
    ASSERT_TRUE(m_useCase->restartFromBetSlip("SLIP"));
    m_cart->setCachedCart(nullptr);  // read back what was stored
    const auto cart = m_cart->getCart();
    ASSERT_TRUE(cart);
    const auto slip = std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(m_codes->getBetSlip("SLIP"));
    ASSERT_TRUE(slip) << "the slip and its code stay";
    ASSERT_EQ(cart->betList.size(), 2u);
    EXPECT_NE(cart->id, "SLIP");
    EXPECT_EQ(cart->lastUserTypeSelection, CartDataType::combined);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(cart->betList[i].id, slip->betList[i].id);
        EXPECT_EQ(cart->betList[i].id.size(), 36u);
        EXPECT_EQ(cart->betList[i].button, slip->betList[i].button);
        EXPECT_EQ(cart->betList[i].offer, slip->betList[i].offer);
    }
}

TEST_F(MyQRCodesUseCaseTest, GenerateQRCodes_OnlyValidSlipsAskedAndMissingImagesOnly) {
    const platform::Date now = m_serverDate->now;
    store("EXPIRED", now - 1h);
    m_useCase->generateQRCodes({"EXPIRED"}, nullptr);
    EXPECT_EQ(m_codes->getBetSlip("EXPIRED"), nullptr);
    EXPECT_TRUE(m_service->posts.empty()) << "nothing to post";

    store("WITH-IMAGE", now + 5h, now - 1h, std::string("png"));
    store("WITHOUT-1", now + 5h, now);
    store("WITHOUT-2", now + 6h, now - 2h);
    m_useCase->generateQRCodes({"WITHOUT-2", "UNKNOWN", "WITH-IMAGE"}, nullptr);
    ASSERT_EQ(m_service->posts.size(), 1u);
    EXPECT_EQ(m_service->posts[0], (std::vector<std::string>{"WITH-IMAGE", "WITHOUT-2"})) << "in list order";

    MyQRCodesRepository::Progress none;
    m_useCase->generateMissingQRCodes(none);
    ASSERT_EQ(m_service->posts.size(), 2u);
    EXPECT_EQ(m_service->posts[1], (std::vector<std::string>{"WITHOUT-1"})) << "pending slips are not posted again";
}

TEST_F(MyQRCodesUseCaseTest, ShowingACodeAgain_NeverRewritesTheKeptBet) {
    store("SHOWN", m_serverDate->now + 5h);
    const auto [first, firstIsNew] = m_useCase->saveBetSlipToMyBets("SHOWN");
    ASSERT_TRUE(first);
    EXPECT_TRUE(firstIsNew);
    EXPECT_TRUE(m_indicator->enabled);
    EXPECT_EQ(m_followed, (std::vector<std::string>{"SHOWN"}));
    auto kept = m_validated->getOddsBettingValidatedBetSlips();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].validationDate, cartNow());
    EXPECT_EQ(kept[0].serviceCartUId, "") << "no code id yet";
    EXPECT_DOUBLE_EQ(kept[0].totalWinnings, 30.0);

    // Later the player's copy moves on (a result came in) and the code got its id.
    kept[0].betList[0].result = ValidatedBetResultDomainModel{std::string("R1"), OutcomeResult::won, cartNow(), std::nullopt};
    kept[0].isServiceCartValidated = true;
    ASSERT_TRUE(m_validated->save(kept[0]).isSuccess());
    auto slip = m_codes->getBetSlip("SHOWN");
    slip->setServiceCartUId("cart-000042");
    ASSERT_TRUE(m_codes->save(*slip).isSuccess());
    m_indicator->enabled = false;
    m_clock->advance(3h);

    const auto [again, againIsNew] = m_useCase->saveBetSlipToMyBets("SHOWN");
    ASSERT_TRUE(again);
    EXPECT_FALSE(againIsNew);
    EXPECT_FALSE(m_indicator->enabled) << "raised only the first time";
    EXPECT_EQ(m_followed, (std::vector<std::string>{"SHOWN", "SHOWN"})) << "the kept copy's pending events stay followed";
    const auto after = m_validated->getOddsBettingValidatedBetSlips();
    ASSERT_EQ(after.size(), 1u);
    auto expected = kept[0];
    expected.serviceCartUId = "cart-000042";
    EXPECT_EQ(after[0], expected) << "only the code id changed";

    const auto [none, noneIsNew] = m_useCase->saveBetSlipToMyBets("UNKNOWN");
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(noneIsNew);
}

TEST_F(MyQRCodesUseCaseTest, ShowingACode_FailedCopyIsNotNewAndIsKeptOnTheNextShowing) {
    store("SHOWN", m_serverDate->now + 5h);
    storeBoosted("BOOSTED", 3.0, 4242);
    storePool("POOL", 77);
    offerDraw(77);
    for (const std::string id : {"SHOWN", "BOOSTED", "POOL"}) {
        SCOPED_TRACE(id);
        m_readOnlyStore = true;
        m_environment.reopen();
        const auto [failed, failedIsNew] = m_useCase->saveBetSlipToMyBets(id);
        ASSERT_TRUE(failed) << "the slip itself still reads";
        EXPECT_FALSE(failedIsNew);
        EXPECT_EQ(m_indicator->writes, 0) << "nothing kept, nothing new";
        EXPECT_TRUE(m_followed.empty());

        m_readOnlyStore = false;
        m_environment.reopen();
        const auto [kept, keptIsNew] = m_useCase->saveBetSlipToMyBets(id);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(keptIsNew);
        EXPECT_EQ(m_indicator->writes, 1);
        EXPECT_EQ(m_followed, id == "SHOWN" ? std::vector<std::string>{"SHOWN"} : std::vector<std::string>{});
        m_indicator->writes = 0;
        m_followed.clear();
    }
    EXPECT_EQ(m_validated->getOddsBettingValidatedBetSlips().size(), 1u);
    EXPECT_EQ(m_validated->getBoostedOddsValidatedBetSlips().size(), 1u);
    EXPECT_EQ(m_validated->getTombraSportsValidatedBetSlips().size(), 1u);
}

TEST_F(MyQRCodesUseCaseTest, BoostedOddsSlip_KeptOnceWithItsCombinationAndNotWithoutWinnings) {
    storeBoosted("BOOSTED", 3.0, 4242);
    storeBoosted("OUT-OF-LIMITS", 1.05, 4343);

    const auto [shown, isNew] = m_useCase->saveBetSlipToMyBets("BOOSTED");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(isNew);
    auto kept = m_validated->getBoostedOddsValidatedBetSlips();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_DOUBLE_EQ(kept[0].totalWinnings, 15.0);
    ASSERT_EQ(kept[0].betList.size(), 1u);
    EXPECT_EQ(kept[0].betList[0].marketBonusId, 4242);
    EXPECT_EQ(kept[0].betList[0].outcomes, (std::vector<std::string>{"A", "D"}));
    EXPECT_TRUE(m_followed.empty()) << "boosted odds are not followed for live scores";

    m_indicator->enabled = false;
    m_clock->advance(1h);
    EXPECT_FALSE(m_useCase->saveBetSlipToMyBets("BOOSTED").second);
    EXPECT_EQ(m_validated->getBoostedOddsValidatedBetSlips(), kept) << "not rewritten";
    EXPECT_FALSE(m_indicator->enabled);

    const auto [outOfLimits, outOfLimitsIsNew] = m_useCase->saveBetSlipToMyBets("OUT-OF-LIMITS");
    ASSERT_TRUE(outOfLimits);
    EXPECT_FALSE(std::dynamic_pointer_cast<BoostedOddsBetSlipDomainModel>(outOfLimits)->winnings.has_value());
    EXPECT_FALSE(outOfLimitsIsNew);
    EXPECT_EQ(m_validated->getBoostedOddsValidatedBetSlips().size(), 1u);
}

}  // namespace
}  // namespace quorva::test
