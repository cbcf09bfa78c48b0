// From the generated offer's boosted odds to a stored code, against quorva-backend: the offer
// downloaded and installed, the cart kept across a restart of the store and refreshed after a
// new offer, then validated, posted and stored with an image of the payload sent.
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSource.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferRemoteDataSource.h"
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"
#include "platform/concurrency/SerialQueue.h"
#include "app/Utils/Resources/R.h"
#include "platform/storage/KeyValueStore.h"

#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CodeImageDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

// Takes boosted odds from a downloaded offer to a stored code, with the cart, offer and code
// repositories wired together as makeStack does it. The store, the offer files and the backend
// belong to the fixture and outlive a makeStack call, which is how a restart is played: reopen the
// store, then build the objects again. Cart operations answer before they return, whereas
// downloading an offer and obtaining a code finish only while the test runs the service queue. An
// offer has to be installed before bets can be toggled.
class BoostedOddsCodeEndToEndTest : public ::testing::Test {
protected:
    BoostedOddsCodeEndToEndTest() { makeStack(); }

    // A new process over the same store and offer files.
    void makeStack() {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        m_cart = std::make_shared<BoostedOddsCartRepository>(std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper),
                                                             std::make_shared<BoostedOddsCartDbDataSource>(m_manager));
        // The date is asked for through a function, so the offer source gets the server time at
        // the moment it needs it and not the time at which it was built.
        m_offer = std::make_shared<BoostedOddsRepository>(
            std::make_shared<BoostedOddsDataSource>(m_manager, [this] { return m_serverDate->serverNow(); }));
        m_codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                        m_service.dataSource, [] { return PrivacyOptins{}; });
        auto configuration = m_service.stack.configuration;
        auto gain = std::make_shared<CartGainUseCase>(nullptr, configuration);
        // The slips are written through the same m_codes the test reads, which is how a generated
        // slip can be found there afterwards.
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{m_codes, configuration, gain, nullptr, nullptr});
        // Built last because it takes the repositories made above: replacing one of them without
        // remaking the use case would leave it working on the old object.
        m_useCase = std::make_unique<BoostedOddsCartUseCase>(BoostedOddsCartUseCase::Dependencies{
            m_cart, gain, std::make_shared<CartErrorUseCase>(configuration, m_serverDate), slips, m_serverDate});
    }

    // Downloads and installs the offer the backend serves now.
    void installOffer() {
        auto remote = std::make_shared<FetchOfferRemoteDataSource>(
            m_tracking, m_service.stack.configuration, m_service.stack.provider(),
            [store = m_store] { return std::make_shared<UserDefaultsDataSource>(store); }, [] { return false; });
        // Installing has a serial queue of its own, while the service queue is the one run below
        // until the result is in.
        auto local = std::make_shared<FetchOfferLocalDataSource>(
            m_manager, m_service.stack.configuration,
            [this]() -> std::optional<std::string> { return m_container.path().string(); }, m_installQueue,
            m_service.stack.queue);
        FetchDBRepository repository(remote, local);
        std::optional<FetchDBDataResult> outcome;
        repository.fetchDatabase([&](FetchDBDataResult result) { outcome = std::move(result); });
        // The repository and the outcome are locals that the callback writes to, so the wait has
        // to happen here, before they go out of scope. A timeout leaves this helper and not the
        // test that called it.
        ASSERT_TRUE(m_service.stack.queue->runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(60)));
        ASSERT_TRUE(outcome->isSuccess());
    }
    // Tells the backend to serve its next database and then installs that one; the first step
    // alone would leave the old offer in place.
    void nextOffer() {
        EXPECT_EQ(m_service.call("/_test/databases/next", platform::HttpMethod::post).statusCode, 204);
        installOffer();
    }

    bool toggle(std::int64_t marketBonusId) {
        std::optional<bool> succeeded;
        // Counts on the callback having run by the time toggleBet returns: no answer yet is
        // reported as false, just like a refusal.
        m_useCase->toggleBet(marketBonusId, [&](auto result) { succeeded = result.isSuccess(); });
        return succeeded.value_or(false);
    }
    // Gives a reference into the cart passed in, so a result that is kept needs a cart that is
    // kept. Calls on a temporary cart must use the bet within the same expression, as the stake
    // update below does.
    const BoostedOddsCartBetDomainModel& betOn(const BoostedOddsCartDomainModel& cart, std::int64_t marketBonusId) {
        const auto bet = std::find_if(cart.betList.begin(), cart.betList.end(),
                                      [&](const auto& b) { return b.marketBonusId == marketBonusId; });
        EXPECT_NE(bet, cart.betList.end()) << marketBonusId;
        return *bet;
    }

    // Declared first and therefore destroyed last: the repositories and the use case at the end of
    // the list are gone before the store environment is.
    RealmTestEnvironment m_environment;
    CartServiceBackend m_service{{"--db-profile", "small"}};
    TemporaryDirectory m_container;
    TemporaryDirectory m_preferences;
    // Reads m_preferences while it is being initialised, so it must stay below it; the same goes
    // for m_manager, whose function looks into m_container.
    std::shared_ptr<platform::KeyValueStore> m_store =
        std::make_shared<platform::KeyValueStore>(m_preferences.path(), "group.quorva");
    SqliteDbManager m_manager{[this]() -> std::optional<std::string> { return m_container.path().string(); }};
    std::shared_ptr<TechnicalHitTracking> m_tracking = std::make_shared<TechnicalHitTracking>(
        std::make_shared<TechnicalHitRecorder>("0D7E2F0A-5A4B-4C1D-9E8F-0123456789AB"));
    std::shared_ptr<platform::SerialQueue> m_installQueue = std::make_shared<platform::SerialQueue>("database.install");
    std::shared_ptr<FakeServerDateRepository> m_serverDate =
        std::make_shared<FakeServerDateRepository>(std::chrono::system_clock::now());
    std::shared_ptr<BoostedOddsCartRepository> m_cart;
    std::shared_ptr<BoostedOddsRepository> m_offer;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<BoostedOddsCartUseCase> m_useCase;
};

TEST_F(BoostedOddsCodeEndToEndTest, GeneratedBoostedOdds_BecomeACodeThroughARestartAndANewOffer) {
    installOffer();
    const auto offer = m_offer->getBoostedOdds();
    // The generated offer has a rule for each case: more than a cart may hold, several sports,
    // odds below the floor, and a combination the next offer withdraws.
    ASSERT_GT(offer.size(), 8u);
    // A miss is reported and gives a default offer, so the end iterator is not dereferenced.
    const auto find = [&](auto predicate) {
        const auto it = std::find_if(offer.begin(), offer.end(), predicate);
        EXPECT_NE(it, offer.end());
        return it == offer.end() ? BoostedOddsOfferDataModel{} : *it;
    };
    // These are copies, so the old odds are still at hand to compare with once the next offer has
    // replaced the files.
    const auto kept = offer.front();
    const auto severalSports = find([](const auto& c) { return c.sportRef == 0; });
    const auto belowFloor = find([](const auto& c) { return c.coteAfter < 1.1; });
    const auto withdrawn = find([](const auto& c) { return c.marketBonusId >= 9000; });

    // The four must be different combinations, because toggling one a second time takes it out of
    // the cart again. The size of 4 checked below confirms it.
    for (const auto id : {kept.marketBonusId, severalSports.marketBonusId, belowFloor.marketBonusId,
                          withdrawn.marketBonusId}) {
        ASSERT_TRUE(toggle(id)) << id;
    }
    auto cart = m_useCase->getCart();
    ASSERT_EQ(cart.betList.size(), 4u);
    EXPECT_EQ(betOn(cart, severalSports.marketBonusId).sport, R::string::cart::myCartBoostedOddsMultiSport());
    // One error for four bets: the combination with odds below 1.1 is the one that causes it, and
    // the cart still keeps it.
    ASSERT_EQ(cart.errorList.size(), 1u);
    EXPECT_EQ(cart.errorList[0].errorCase(), CartDomainError::Case::betOdds);

    // The odds out of range block the code; the cart stays as it is.
    std::optional<BoostedOddsCartDomainModel> refused;
    // The first callback receives the cart when it has errors, the second one the slip. The check
    // that follows needs the first to have run before the call returns.
    m_useCase->generateQRCode([&](auto c) { refused = std::move(c); }, [](auto) { ADD_FAILURE() << "no slip"; });
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(m_codes->getBetSlips().empty());
    // A second toggle removes the bet, and with it the error that blocked the code.
    ASSERT_TRUE(toggle(belowFloor.marketBonusId));
    // The stake has to be changed before the next toggle, since it is that toggle's write which
    // takes the 20 to the store, where the restart below looks for it.
    m_useCase->updateStake(20, betOn(m_useCase->getCart(), withdrawn.marketBonusId).id, [](auto) {});
    ASSERT_TRUE(toggle(severalSports.marketBonusId));  // written: the stake goes along

    // A restart of the store: the cart comes back as stored.
    m_environment.reopen();
    // Follows the reopening, so that the new repositories work on the reopened store. Two of the
    // four bets were toggled off, which leaves the 2 expected next.
    makeStack();
    cart = m_useCase->getCart();
    ASSERT_EQ(cart.betList.size(), 2u);
    EXPECT_EQ(betOn(cart, withdrawn.marketBonusId).stake, 20);
    EXPECT_DOUBLE_EQ(betOn(cart, kept.marketBonusId).odds, kept.coteAfter);

    // A new offer: the kept combination takes its new odds, the withdrawn one keeps its own.
    nextOffer();
    // Installing an offer does not by itself bring the cart up to date; this step copies the new
    // odds into it.
    UpdateCartUseCase(nullptr, m_cart).updateBoostedOddsCart();
    // m_offer was built before the new offer came in, so what it may have cached is dropped before
    // it is asked again.
    m_offer->clearCaches();
    const auto renewed = m_offer->getBoostedOdds(kept.marketBonusId);
    ASSERT_TRUE(renewed.has_value());
    // If the odds had stayed the same, the comparison of the refreshed cart below would pass
    // without proving anything.
    ASSERT_NE(renewed->coteAfter, kept.coteAfter) << "the new offer changed these odds";
    // Gone from the offer but still in the cart: the bet keeps the odds it was added with.
    EXPECT_FALSE(m_offer->getBoostedOdds(withdrawn.marketBonusId).has_value());
    cart = m_useCase->getCart();
    EXPECT_DOUBLE_EQ(betOn(cart, kept.marketBonusId).odds, renewed->coteAfter);
    EXPECT_DOUBLE_EQ(betOn(cart, withdrawn.marketBonusId).odds, withdrawn.coteAfter);
    // The store is reopened again to show that the refreshed odds were written and are not just
    // held in memory.
    m_environment.reopen();
    makeStack();
    EXPECT_DOUBLE_EQ(betOn(m_useCase->getCart(), kept.marketBonusId).odds, renewed->coteAfter) << "stored too";

    // Validated: the slip replaces the cart and its code is asked for and stored.
    const auto cartId = m_cart->getCart()->id;
    bool created = false;
    // cartId was read before this call because the cart is removed by it; the slip is stored under
    // that same identifier.
    m_useCase->generateQRCode([](auto c) { ADD_FAILURE() << c.errorList.size() << " errors"; },
                              [&](auto) { created = true; });
    ASSERT_TRUE(created);
    // The slip exists as soon as the callback has run, but its service identifier comes with the
    // backend's answer. The slip is read again at each turn, and the null check covers one not
    // found.
    ASSERT_TRUE(m_service.stack.queue->runUntil([&] {
        const auto stored = m_codes->getBetSlip(cartId);
        return stored && stored->serviceCartUId().has_value();
    }));
    EXPECT_EQ(m_cart->getCart(), nullptr);

    const auto carts = m_service.carts();
    // Exactly one post: the refused attempt earlier must not have reached the service.
    ASSERT_EQ(carts["carts"].size(), 1u);
    // The backend returns the received body as text inside its own JSON, so it takes a second
    // parse.
    const auto sent = nlohmann::json::parse(carts["carts"][0]["body"].get<std::string>());
    EXPECT_EQ(sent["betslips"][0]["combi_bonus"], true);
    const auto stored = m_codes->getBetSlip(cartId);
    const auto& image = stored->qrCodeImageData();
    ASSERT_TRUE(image.has_value());
    // The stored picture is decoded and compared with the content that was posted, so a code shown
    // at a point of sale and the cart known to the service carry the same payload.
    EXPECT_EQ(decodeDataMatrixPng(std::string(image->begin(), image->end())), sent["datamatrix_content"]);
}

}  // namespace
}  // namespace quorva::test
