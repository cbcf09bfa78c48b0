/*
 * Tests the cart use case over real repositories and a real Realm store, with the offer, clock,
 * boost grid and remote service faked. The fixture can rebuild its stack over the same store to
 * play a restart, and can put the writes on a queue run by hand. Tests then compare three views:
 * the working cart in memory, the carts in the store, and the computed cart with its types,
 * figures and errors. They cover adding and removing, failed and delayed writes, offer refreshes,
 * validation into a slip, and stake entry. Completions that go through the main queue arrive only
 * when the test runs it.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"

#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "platform/objectstore/SqliteConnection.h"
#include "platform/sdk/CrashReporter.h"
#include "tests/Support/Fakes/FailingCodesRepository.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/Fakes/RecordingCartTrackingRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"

#include "platform/concurrency/SerialQueue.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tuple>

namespace quorva::test {
namespace {

// Holds one environment and one set of fakes for the test's whole life, while the repositories and
// the use case are replaced by makeStack(). Tests change the fakes directly, since the stack
// shares them.
class CartUseCaseTest : public ::testing::Test {
protected:
    CartUseCaseTest() { makeStack(); }

    // A new process: new repositories over the same store file.
    void makeStack() {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        // m_offer serves as both offer sources. m_writer is null unless a test sets it; changes
        // are then written before the call returns, which toggle() depends on.
        m_repository = std::make_shared<CartRepository>(
            std::make_shared<CartDataSource>(deleteHelper), m_offer, m_offer,
            m_writer, m_environment.queue);
        m_codesDataSource = std::make_shared<MyQRCodesDataSource>(deleteHelper);
        m_codes = std::make_shared<MyQRCodesRepository>(m_codesDataSource, m_serviceCart, [] { return PrivacyOptins{}; });
        m_useCase = makeUseCase(m_codes);
    }
    // Takes the codes repository as a parameter so that a test can make the storing of slips fail
    // while keeping the same cart. It reads m_repository, which must be set first.
    std::unique_ptr<CartUseCase> makeUseCase(std::shared_ptr<MyQRCodesRepositoryProtocol> codes) {
        auto gain = std::make_shared<CartGainUseCase>(m_grid, m_configuration);
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{std::move(codes), m_configuration, gain, nullptr, m_tracking});
        return std::make_unique<CartUseCase>(CartUseCase::Dependencies{
            m_repository,
            std::make_shared<BoostedOddsCartRepository>(
                std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()), m_offer),
            std::make_shared<CartTypeUseCase>(), gain,
            std::make_shared<CartErrorUseCase>(m_configuration, m_serverDate), std::move(slips), m_configuration, std::make_shared<CombiBoostIncentiveUseCase>(std::make_shared<FakeCombiBoostRepository>(), m_configuration), m_serverDate,
            m_environment.queue});
    }

    // Usable only without a writer: the completion must have run by the time toggleBet returns, or
    // the expectation fails. Tests that hold their writes call toggleBet themselves.
    bool toggle(std::int64_t marketId, std::int64_t pos = 1) {
        std::optional<bool> succeeded;
        m_useCase->toggleBet(marketId, pos, [&](auto result) { succeeded = result.isSuccess(); });
        EXPECT_TRUE(succeeded.has_value());
        return succeeded.value_or(false);
    }
    // Runs the full computation on the working cart. With no cart at all it gives the empty model,
    // so it can also be called after a deletion.
    CartDomainModel computed() {
        auto cart = m_repository->getCart();
        return cart ? m_useCase->getCartDomainModel(*cart) : CartDomainModel::makeEmpty();
    }
    // Reads the store directly, past the repository and its copy in memory, to tell what is
    // written from what is only held.
    std::vector<CartRealmModel> storedCarts() { return RealmDB::realm()->objects<CartRealmModel>().value(); }
    // Checks that the answer is not given inside the call, then runs the main queue to get it. If
    // no answer came, value() throws on the empty optional and the test fails there.
    platform::Result<CartDomainModel, CartValidationError> validate(BetListType type) {
        std::optional<platform::Result<CartDomainModel, CartValidationError>> result;
        m_useCase->validateCart(type, [&](auto r) { result = std::move(r); });
        EXPECT_FALSE(result) << "the completion waits for the main queue";
        m_environment.queue->runUntilIdle();
        return std::move(result).value();
    }
    // Combined odds are 1.5 x 2.0 x 1.8 = 5.4. Event 2 closes in two hours, and the tests use it
    // as the bet that expires first.
    void addThreeSelections() {
        m_offer->addSelection(1, 11, 1, 1.5);
        m_offer->addSelection(2, 21, 1, 2.0, 2, cartNow() + std::chrono::hours(2));
        m_offer->addSelection(3, 31, 1, 1.8);
        ASSERT_TRUE(toggle(11));
        ASSERT_TRUE(toggle(21));
        ASSERT_TRUE(toggle(31));
    }

    // The store's writes wait for the test to let them go: a slow disk.
    void holdWrites() {
        // The queue runs a job only when told to. The stack is rebuilt because the repository
        // receives its writer at construction, so this belongs at the start of a test.
        m_disk = std::make_shared<platform::ManualQueue>();
        m_writer = std::make_shared<platform::OrderedWriter>(m_disk);
        makeStack();
    }
    // One inner list per stored cart: {{11}} is a cart with one bet, {{}} a cart kept without
    // bets, and {} no cart.
    std::vector<std::vector<std::int64_t>> storedMarkets() {
        std::vector<std::vector<std::int64_t>> carts;
        for (const auto& cart : storedCarts()) {
            carts.emplace_back();
            for (const auto& bet : cart.betList) carts.back().push_back(bet.market->marketId);
        }
        return carts;
    }
    // Uses cachedCart() and not getCart(): the latter may read the store, which would push the
    // held writes through and spoil what the test observes.
    std::vector<std::int64_t> workingMarkets() {
        std::vector<std::int64_t> markets;
        if (const auto cart = m_repository->cachedCart()) {
            for (const auto& bet : cart->betList) markets.push_back(bet.market.marketId);
        }
        return markets;
    }

    // Declared first, so the store is ready before the stack is built and is torn down after
    // everything that uses it.
    RealmTestEnvironment m_environment;
    std::shared_ptr<platform::ManualQueue> m_disk;
    std::shared_ptr<platform::OrderedWriter> m_writer;
    std::shared_ptr<FakeCartOfferDB> m_offer = std::make_shared<FakeCartOfferDB>();
    test::InMemoryConfiguration m_settings;
    // Shares the configuration object of m_settings, so limits changed through m_settings during a
    // test reach use cases already built.
    std::shared_ptr<ConfigurationUseCase> m_configuration = m_settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> m_grid = std::make_shared<FakeCombiBoostGrid>();
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<FakeServiceCartRemoteDataSource> m_serviceCart = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<RecordingCartTrackingRepository> m_tracking = std::make_shared<RecordingCartTrackingRepository>();
    std::shared_ptr<CartRepository> m_repository;
    std::shared_ptr<MyQRCodesDataSource> m_codesDataSource;
    std::shared_ptr<MyQRCodesRepository> m_codes;
    std::unique_ptr<CartUseCase> m_useCase;
};

TEST_F(CartUseCaseTest, ToggleBet_AddsWithSnapshotsThenRemovesKeepingTheEmptyCart) {
    m_offer->addSelection(1, 11, 1, 2.1);
    ASSERT_TRUE(toggle(11));
    auto cart = m_repository->getCart();
    ASSERT_EQ(cart->betList.size(), 1u);
    // A new bet and a new cart start with a stake of 10 and k = 2; the outcome's id joins market
    // and position, here 11 and 1.
    EXPECT_EQ(cart->betList[0].stake, 10);
    EXPECT_EQ(cart->betList[0].button.buttonId, "11_1");
    EXPECT_EQ(cart->combinedStake, 10);
    EXPECT_EQ(cart->multipleType, 2);
    EXPECT_EQ(cart->creationDate, m_serverDate->now);
    const auto id = cart->id;

    // The same market and position again means removal. The row stays in the store with its id and
    // no bets, whereas removeBet deletes the cart with its last bet.
    ASSERT_TRUE(toggle(11));
    auto stored = storedCarts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, id);
    EXPECT_TRUE(stored[0].betList.empty());
    EXPECT_EQ(RealmDB::realm()->count<ButtonRealmModel>().value(), 0u) << "orphan snapshots dropped";
}

TEST_F(CartUseCaseTest, ToggleBet_RefusesMissingRowsAndOutcomesThatCannotBeBet) {
    m_offer->addSelection(1, 11, 1, 2.1, /*status*/ 3);  // suspended
    m_offer->addSelection(2, 21, 1, 2.1);
    m_offer->compRows.clear();
    m_offer->addSelection(3, 31, 1, 1.5);  // puts competition 7 back for this one only
    m_offer->offerRows[1].compRef = 99;     // event 2 points to a missing competition

    std::optional<platform::Result<platform::Unit, CartDomainError>> result;
    // Three reasons to refuse: market 11 is suspended, market 21 leads to a competition that is
    // not there, and market 99 does not exist.
    m_useCase->toggleBet(11, 1, [&](auto r) { result = r; });
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error(), CartDomainError::technical());
    EXPECT_FALSE(toggle(21));
    EXPECT_FALSE(toggle(99));
    // A refused first bet must not leave an empty cart behind, in memory or in the store.
    EXPECT_FALSE(m_repository->getCart());
    EXPECT_TRUE(storedCarts().empty());
    // The counterpart: competition 7 is present for event 3, so the same call goes through.
    EXPECT_TRUE(toggle(31));
}

// Each failed read logs under its own operation's name, then addBet logs under its own.
TEST_F(CartUseCaseTest, ToggleBet_FailedReadsLogTheReadThenTheAddUnderTheirNames) {
    using Logged = std::tuple<std::string, std::string, std::string>;
    // Reduces each recorded error to its domain, the operation it names and its message, in the
    // order of recording, since the test checks the order too.
    const auto logged = [] {
        std::vector<Logged> records;
        for (const auto& error : platform::CrashReporter::shared().recordedErrors()) {
            records.emplace_back(error.domain, std::get<std::string>(error.userInfo.at("function")),
                                 std::get<std::string>(error.userInfo.at("NSLocalizedDescription")));
        }
        return records;
    };
    // The add gives the same record whichever read failed, because all it sees is that a component
    // of the bet is not there.
    const Logged notFound{rawValue(LogErrorDomain::cartDataOddsBettingGet), "addBet(dataCart:marketId:pos:completion:)",
                          "Error adding button: components not found"};
    const std::string refresh(rawValue(LogErrorDomain::cartDataOfferRefresh));
    m_offer->addSelection(1, 11, 1, 2.1);
    const struct {
        const char* name;
        // A pointer to the fake's flag, which lets one loop switch each failure on for a single
        // tap and off again.
        bool FakeCartOfferDB::*failure;
        Logged read;
    } cases[] = {
        {"markets", &FakeCartOfferDB::failMarkets, {refresh, "markets(identifiers:)", "Error reading markets"}},
        {"buttons", &FakeCartOfferDB::failButtons, {refresh, "buttons(identifiers:)", "Error reading buttons"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the records of the previous case; the comparison below takes the whole list.
        platform::CrashReporter::shared().reset();
        (*m_offer).*c.failure = true;
        EXPECT_FALSE(toggle(11));
        (*m_offer).*c.failure = false;
        EXPECT_EQ(logged(), (std::vector<Logged>{c.read, notFound}));
    }
    EXPECT_TRUE(storedCarts().empty());
}

TEST_F(CartUseCaseTest, StoreWriteFailures_AreReportedAndUndone) {
    m_offer->addSelection(1, 11, 1, 2.1);
    m_offer->addSelection(2, 21, 1, 1.8);
    ASSERT_TRUE(toggle(11));
    // The flag takes effect when the store is reopened. The stack is not rebuilt, so the
    // repository keeps its one-bet cart in memory while its writes start to fail.
    m_environment.containerAvailable = false;
    m_environment.reopen();

    EXPECT_FALSE(toggle(21)) << "a bet that could not be stored is not reported as added";
    // The bet on market 21 is taken out of the working cart again, which leaves memory and store
    // in agreement.
    EXPECT_EQ(m_repository->getCart()->betList.size(), 1u);

    std::optional<CartDomainModel> model;
    m_useCase->selectBetListType(BetListType::single, [&](CartDomainModel m) { model = m; });
    ASSERT_TRUE(model);
    // This call has no success flag, so the failed write is reported as an error inside the
    // returned cart.
    EXPECT_EQ(model->errorList, std::vector{CartDomainError::technical()});
    // The choice itself is undone as well, back to none.
    EXPECT_EQ(m_repository->getCart()->lastUserTypeSelection, CartDataType::none);
}

// A slow disk: each tap changes the cart in memory and returns before its write; the writes
// then reach the store one by one, in the order of the taps, and each tap hears of its own.
TEST_F(CartUseCaseTest, HeldWrites_TapsAnsweredAtOnceAndStoredInOrder) {
    holdWrites();
    m_offer->addSelection(1, 11, 1, 2.1);
    m_offer->addSelection(2, 21, 1, 1.8);
    m_offer->addSelection(3, 31, 1, 1.5);
    std::vector<std::string> answers;
    // Market 21 comes twice, added and then removed, so a write that skipped ahead to the final
    // state would show in the steps below.
    for (const std::int64_t market : {11, 21, 31, 21}) {
        m_useCase->toggleBet(market, 1, [&answers, market](auto result) {
            answers.push_back(std::to_string(market) + (result.isSuccess() ? " stored" : " refused"));
        });
    }
    EXPECT_EQ(workingMarkets(), (std::vector<std::int64_t>{11, 31})) << "the taps are answered in memory at once";
    EXPECT_TRUE(storedCarts().empty()) << "nothing written yet";

    using Stored = std::vector<std::vector<std::int64_t>>;
    ASSERT_EQ(m_disk->runOne(), 1u);
    EXPECT_EQ(storedMarkets(), (Stored{{11}}));
    ASSERT_EQ(m_disk->runOne(), 1u);
    // Memory already holds {11, 31}, yet the second write stores the cart as it stood after the
    // second tap.
    EXPECT_EQ(storedMarkets(), (Stored{{11, 21}}));
    EXPECT_TRUE(answers.empty()) << "answers come on the main queue";
    m_disk->runUntilIdle();
    EXPECT_EQ(storedMarkets(), (Stored{{11, 31}}));
    // The writes are finished by now; the four answers have been waiting on the main queue and
    // come in the order of the taps.
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string>{"11 stored", "21 stored", "31 stored", "21 stored"}));

    // A read of the store sees what is queued: a stake kept, the copy dropped, the store read again.
    m_repository->getCart()->combinedStake = 25;
    // The empty deleter makes a shared pointer that owns nothing: m_useCase keeps ownership and
    // has to outlive this object.
    CartStoreUseCase store(m_repository, std::shared_ptr<const CartUseCaseProtocol>(m_useCase.get(), [](auto*) {}));
    // Saving must come before dropping: the stake of 25 exists only in the working copy until it
    // is queued.
    store.saveWorkingCopy();
    store.dropWorkingCopy();
    // The test has not run the disk queue since the save, so getting 25 shows that the read waited
    // for the queued write to be done.
    EXPECT_EQ(m_repository->getCart()->combinedStake, 25);
    // Removing the last pick empties the cart at once; a new pick starts a new cart behind it.
    const auto removed = m_repository->getCart()->betList;
    // Walks a copy of the list, because each removeBet changes the cart's own list.
    for (const auto& bet : removed) m_useCase->removeBet(bet.id, [](CartDomainModel) {});
    EXPECT_FALSE(m_repository->getCart());
    m_useCase->toggleBet(21, 1, {});
    EXPECT_EQ(workingMarkets(), std::vector<std::int64_t>{21});
    m_disk->runUntilIdle();
    // The deletion and the new cart were queued in that order; the reverse order would have left
    // no cart.
    EXPECT_EQ(storedMarkets(), (Stored{{21}}));
}

// A slow disk that refuses a write: the tap was answered at once, the refusal comes back later on
// the main queue, and the cart is undone there, with the changes queued on top of the refused one
// (which the store never sees). The next change is stored again.
TEST_F(CartUseCaseTest, HeldWrites_ARefusedChangeIsUndoneWhenItsRefusalComesBack) {
    holdWrites();
    m_offer->addSelection(1, 11, 1, 2.1);
    m_offer->addSelection(2, 21, 1, 1.8);
    m_offer->addSelection(3, 31, 1, 1.5);
    m_useCase->toggleBet(11, 1, {});
    // Stores and answers the first bet before anything fails. {11} is the state the later refusal
    // has to bring back.
    m_disk->runUntilIdle();
    m_environment.queue->runUntilIdle();

    std::vector<std::string> answers;
    auto record = [&answers](std::string name) {
        return [&answers, name](auto result) { answers.push_back(name + (result.isSuccess() ? " stored" : " refused")); };
    };
    // Three changes are queued on each other: a bet, a choice of type, and another bet. The first
    // will be refused, and it must take the other two with it.
    m_useCase->toggleBet(21, 1, record("21"));
    std::vector<CartDomainModel> shown;
    m_useCase->selectBetListType(BetListType::single, [&](CartDomainModel model) { shown.push_back(model); });
    m_useCase->toggleBet(31, 1, record("31"));
    ASSERT_EQ(shown.size(), 1u) << "the screen is answered at once";
    // Bets 11 and 21: the screen's model was made before the tap on 31.
    EXPECT_EQ(shown[0].betList.size(), 2u);
    EXPECT_TRUE(shown[0].errorList.empty());
    EXPECT_EQ(workingMarkets(), (std::vector<std::int64_t>{11, 21, 31}));

    // The disk fails under the first of the three writes.
    m_environment.containerAvailable = false;
    m_environment.reopen();
    ASSERT_EQ(m_disk->runOne(), 1u);
    // The store works again before the two other writes get their turn, so they are dropped
    // because they build on a refused change and not because the disk fails them too.
    m_environment.containerAvailable = true;
    m_environment.reopen();
    m_disk->runUntilIdle();
    EXPECT_EQ(storedMarkets(), (std::vector<std::vector<std::int64_t>>{{11}}))
        << "the writes made on top of the refused one are not made";
    EXPECT_EQ(workingMarkets(), (std::vector<std::int64_t>{11, 21, 31})) << "undone only on the main queue";

    m_environment.queue->runUntilIdle();
    // The bet on 31 hears a refusal although its own write was never tried; the choice of type
    // hears it through its cart, in shown.
    EXPECT_EQ(answers, (std::vector<std::string>{"21 refused", "31 refused"}));
    EXPECT_EQ(workingMarkets(), std::vector<std::int64_t>{11});
    ASSERT_EQ(shown.size(), 2u) << "the refusal comes back to the screen";
    // The second model already shows the cart undone, with bet 11 alone, plus the technical error.
    EXPECT_EQ(shown[1].betList.size(), 1u);
    EXPECT_EQ(shown[1].errorList, std::vector{CartDomainError::technical()});
    EXPECT_EQ(m_repository->getCart()->lastUserTypeSelection, CartDataType::none);

    // The same tap that was refused now goes through: a refusal must not block the writer for
    // later changes.
    m_useCase->toggleBet(31, 1, record("31"));
    m_disk->runUntilIdle();
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(answers.back(), "31 stored");
    EXPECT_EQ(storedMarkets(), (std::vector<std::vector<std::int64_t>>{{11, 31}}));
}

// The writes on a thread of their own, in a process killed once they have answered: the store
// holds every change the writer had finished.
TEST_F(CartUseCaseTest, WriterThread_AKillAfterTheAnswersLosesNothing) {
    m_offer->addSelection(1, 11, 1, 2.1);
    m_offer->addSelection(2, 21, 1, 1.8);
    m_offer->addSelection(3, 31, 1, 1.5);
    int ready[2];
    // The child sends one byte through this pipe when its writes have been answered, so the parent
    // kills it at a known point and without a timed wait.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // The writer's thread has to be started inside the child, since only the thread that calls
        // fork() exists there. The stack is then rebuilt to use it.
        m_writer = std::make_shared<platform::OrderedWriter>(std::make_shared<platform::SerialQueue>("test.cart-writer"));
        makeStack();
        int stored = 0;
        for (const std::int64_t market : {11, 21, 31, 21}) {
            m_useCase->toggleBet(market, 1, [&stored](auto result) { stored += result.isSuccess() ? 1 : 0; });
        }
        // Waits for the four writes first, then runs the main queue, where their answers have been
        // put. In the other order some answers could be missing from the count.
        m_writer->flush();
        m_environment.queue->runUntilIdle();
        // _exit ends the child without the test framework's teardown and without destructors, and
        // keeps it from running on into the parent's half of the test.
        if (stored != 4) _exit(2);
        const char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1) _exit(3);
        // Stays alive and idle, so that the end comes from the kill and no orderly shutdown can
        // write anything more.
        for (;;) pause();
    }
    // With the parent's copy of the writing end closed, read() returns 0 if the child exits early.
    // If it stayed open, the parent would wait for ever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child's four writes answered";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    // Confirms that the child died from the signal and had not ended by itself with one of its
    // exit codes.
    ASSERT_TRUE(WIFSIGNALED(status));

    m_environment.reopen();
    makeStack();
    // Three adds and one removal: 21 was added and taken out again, so 11 and 31 remain.
    EXPECT_EQ(storedMarkets(), (std::vector<std::vector<std::int64_t>>{{11, 31}}));
}

TEST_F(CartUseCaseTest, Cart_KeptAcrossARestartAndRefreshedAfterANewOffer) {
    addThreeSelections();
    std::optional<CartDomainModel> model;
    m_useCase->selectBetListType(BetListType::combined, [&](CartDomainModel m) { model = m; });
    ASSERT_DOUBLE_EQ(*model->combinedTotalOdds, 5.4);

    // The order matters: the store is reopened, then the new repositories read from it. The odds
    // of 5.4 below can therefore only come from stored snapshots.
    m_environment.reopen();
    makeStack();
    auto restored = computed();
    EXPECT_EQ(restored.betListType, BetListType::combined);
    ASSERT_EQ(restored.betList.size(), 3u);
    EXPECT_DOUBLE_EQ(*restored.combinedTotalOdds, 5.4);
    EXPECT_EQ(restored.betList[0].statId, 55);

    // New offer: odds of event 1 changed, event 2 gone from the offer, outcome of event 3 suspended.
    m_offer->addSelection(1, 11, 1, 1.95);
    // Index 1 is event 2 in each of the three lists, as it was added second. Its offer, market and
    // outcome go together, as in a real withdrawal.
    m_offer->offerRows.erase(m_offer->offerRows.begin() + 1);
    m_offer->marketRows.erase(m_offer->marketRows.begin() + 1);
    m_offer->buttonRows.erase(m_offer->buttonRows.begin() + 1);
    m_offer->addSelection(3, 31, 1, 1.8, /*status*/ 3);
    UpdateCartUseCase(m_repository).updateCart();

    auto refreshed = computed();
    EXPECT_DOUBLE_EQ(refreshed.betList[0].odds, 1.95);
    EXPECT_DOUBLE_EQ(refreshed.betList[1].odds, 2.0) << "a bet whose event is gone keeps its snapshot";
    // 1.95 x 2.0 x 1.8 = 7.02: the new odds, the kept snapshot and the suspended outcome all
    // count.
    EXPECT_DOUBLE_EQ(*refreshed.combinedTotalOdds, 7.02);
    EXPECT_TRUE(refreshed.errorList.empty());
    EXPECT_EQ(m_repository->getCart()->betList[2].button.status, 3);

    // The stored snapshots changed too: a new process reads the refreshed cart.
    m_environment.reopen();
    makeStack();
    EXPECT_DOUBLE_EQ(computed().betList[0].odds, 1.95);

    // Once the vanished event's betting has closed, it is reported as expired.
    m_serverDate->now += std::chrono::hours(3);
    auto expired = computed();
    EXPECT_EQ(expired.errorList, std::vector{CartDomainError::expiredBets({expired.betList[1].id})});
    // An expired bet clears the combined figures, even though its odds are still known from the
    // snapshot.
    EXPECT_FALSE(expired.combinedTotalOdds);
    EXPECT_FALSE(expired.combinedWinningsWithBoost);
}

TEST_F(CartUseCaseTest, OneStoredCart_UnreadableRowsAreDroppedAndDeleteRemovesAll) {
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        // Written past the repository, with a type of 7 that cannot be turned into a choice. The 2
        // of the next cart reads back as combined.
        realm.add(CartRealmModel("broken", 7, {}, 10, 10, 2, cartNow()));
        realm.add(CartRealmModel("good", 2, {dataBet("b1", 1, 11).toRealmModel()}, 10, 10, 2, cartNow()));
    }).isSuccess());
    auto cart = m_repository->getCart();
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->id, "good");
    EXPECT_EQ(cart->lastUserTypeSelection, CartDataType::combined);
    auto stored = storedCarts();
    ASSERT_EQ(stored.size(), 1u) << "the unreadable cart is gone, not left to come back";
    EXPECT_EQ(stored[0].id, "good");

    // A second cart written beside it (an older process) is replaced by the next save.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        realm.add(CartRealmModel("stale", 0, {}, 10, 10, 2, cartNow()));
    }).isSuccess());
    // Saving replaces whatever carts are in the store and does not add to them, which keeps the
    // rule of a single stored cart.
    ASSERT_TRUE(m_repository->saveCart().isSuccess());
    ASSERT_EQ(storedCarts().size(), 1u);

    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        realm.add(CartRealmModel("stale", 0, {}, 10, 10, 2, cartNow()));
    }).isSuccess());
    // Deletes the stale row as well as the cart's own; if it stayed, the next getCart() would
    // bring it back as the cart.
    ASSERT_TRUE(m_repository->deleteCart().isSuccess());
    EXPECT_TRUE(storedCarts().empty());
    EXPECT_FALSE(m_repository->getCart());
}

TEST_F(CartUseCaseTest, Validate_StoresTheSlipAndDeletesTheCartTogether) {
    addThreeSelections();
    // Read before validating, as the cart is gone afterwards. The slip is stored under the cart's
    // id, which is how it is found below.
    const auto cartId = m_repository->getCart()->id;
    auto result = validate(BetListType::combined);
    ASSERT_TRUE(result.isSuccess());
    // Success returns the empty cart to show next, not the one that was validated.
    EXPECT_TRUE(result.value().betList.empty());
    EXPECT_TRUE(storedCarts().empty());
    EXPECT_FALSE(m_repository->getCart());

    auto slip = std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(m_codes->getBetSlip(cartId));
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->typeSelection, CartDataType::combined);
    EXPECT_EQ(slip->validityDate(), cartNow() + std::chrono::hours(2)) << "earliest end of betting";
    EXPECT_EQ(slip->betList.size(), 3u);
    ASSERT_EQ(m_serviceCart->posted.size(), 1u);
    auto posted = std::dynamic_pointer_cast<OddsBettingBetSlipDomainModel>(m_serviceCart->posted[0]);
    // The service gets the slip with its computed figures; 5.4 is the product for the three bets.
    EXPECT_DOUBLE_EQ(*posted->combinedTotalOdds, 5.4);
    // The type, the three bets, the slip's validity and the combined stake of 10.
    const GeneratedCodeTrackingModel generated{"combine", 3, cartNow() + std::chrono::hours(2), 10};
    EXPECT_EQ(m_tracking->generatedCodes, std::vector{generated});
}

TEST_F(CartUseCaseTest, Validate_FailedWriteKeepsTheCartAndStoresNoSlip) {
    addThreeSelections();
    auto failing = std::make_shared<FailingCodesRepository>();
    // Only the slips' repository is swapped. The cart's repository stays, so a cart deleted ahead
    // of the slip's failure would be noticed.
    m_useCase = makeUseCase(failing);
    auto result = validate(BetListType::combined);
    ASSERT_TRUE(result.isFailure());
    // The failure carries the whole cart with its error, ready to be shown again.
    EXPECT_EQ(result.error().cart.errorList, std::vector{CartDomainError::technical()});
    ASSERT_EQ(storedCarts().size(), 1u);
    EXPECT_EQ(storedCarts()[0].betList.size(), 3u);
    EXPECT_EQ(m_repository->getCart()->betList.size(), 3u);
    // No code is requested for a slip that was not stored.
    EXPECT_EQ(failing->generations, 0);
}

TEST_F(CartUseCaseTest, Validate_TakesTheClampedKAndRechecksTheType) {
    addThreeSelections();
    m_repository->getCart()->multipleType = 5;  // stale: above n - 1
    ASSERT_TRUE(m_repository->saveCart().isSuccess());
    // k = 5 is now in the stored cart as well, and only the validation can bring it down. With
    // three bets the maximum is 3 - 1 = 2, which the slip must carry.
    const auto cartId = m_repository->getCart()->id;
    auto result = validate(BetListType::multiple);
    ASSERT_TRUE(result.isSuccess());
    auto slip = std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(m_codes->getBetSlip(cartId));
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->multipleType, 2);

    // The first validation emptied the cart, so these two picks start a new one with too few bets
    // for the type requested.
    m_offer->addSelection(4, 41, 1, 1.5);
    m_offer->addSelection(5, 51, 1, 1.5);
    ASSERT_TRUE(toggle(41));
    ASSERT_TRUE(toggle(51));
    auto refused = validate(BetListType::multiple);
    ASSERT_TRUE(refused.isFailure()) << "two selections cannot make a multiple bet";
    EXPECT_EQ(storedCarts().size(), 1u);
    // Only the slip of the first validation is there, and the refused cart is still stored.
    EXPECT_EQ(m_codes->getBetSlips().size(), 1u);
}

TEST_F(CartUseCaseTest, Validate_ErrorsRefuseAndLeaveTheCart) {
    addThreeSelections();
    m_serverDate->now += std::chrono::hours(3);  // event 2 closed
    auto result = validate(BetListType::single);
    ASSERT_TRUE(result.isFailure());
    // Expiry is checked against the server's clock at the moment of validation, whatever the type
    // requested: here single bets, with just one of the three expired.
    EXPECT_EQ(result.error().cart.errorList[0].errorCase(), CartDomainError::Case::expiredBets);
    EXPECT_EQ(storedCarts().size(), 1u);
    EXPECT_EQ(m_repository->getCart()->betList.size(), 3u);
    EXPECT_TRUE(m_serviceCart->posted.empty());
}

TEST_F(CartUseCaseTest, MultipleWinnings_NotComputedWithTooManyBets) {
    // Eight bets against a maximum of 6, the number the error carries. Total stake and winnings
    // are then left unset instead of being worked out over all the combinations.
    for (int i = 1; i <= 8; ++i) {
        m_offer->addSelection(i, i * 10, 1, 1.5);
        ASSERT_TRUE(toggle(i * 10));
    }
    std::optional<CartDomainModel> model;
    m_useCase->selectBetListType(BetListType::multiple, [&](CartDomainModel m) { model = m; });
    ASSERT_TRUE(model);
    EXPECT_EQ(model->errorList, std::vector{CartDomainError::maxBetsNumber(6)});
    EXPECT_FALSE(model->multipleTotalStake);
    EXPECT_FALSE(model->multipleWinnings);
}

TEST_F(CartUseCaseTest, ComputedCart_ClearsFiguresMadeMeaninglessByErrors) {
    m_offer->addSelection(1, 11, 1, 1.5);
    m_offer->addSelection(1, 12, 1, 2.0);  // same event: the two exclude each other
    m_offer->addSelection(2, 21, 1, 1.05); // below the minimum odds
    ASSERT_TRUE(toggle(11));
    ASSERT_TRUE(toggle(12));
    ASSERT_TRUE(toggle(21));
    std::optional<CartDomainModel> model;
    m_useCase->selectBetListType(BetListType::combined, [&](CartDomainModel m) { model = m; });
    // The low odds of bet 21 are an error too, so the test looks at the first entry only: the
    // exclusion has to come first.
    EXPECT_EQ(model->errorList[0].errorCase(), CartDomainError::Case::exclusion);
    EXPECT_FALSE(model->combinedTotalOdds);
    EXPECT_FALSE(model->combinedWinningsWithBoost);

    // No explicit choice: single bets, the exclusion dropped; the bet out of range loses its winnings.
    m_repository->getCart()->lastUserTypeSelection = CartDataType::none;
    // The type rules run again on the same three bets. Without an explicit choice the exclusion
    // leads to single bets, where it no longer applies and is removed.
    auto single = computed();
    EXPECT_EQ(single.betListType, BetListType::single);
    ASSERT_EQ(single.errorList.size(), 1u);
    EXPECT_EQ(single.errorList[0].errorCase(), CartDomainError::Case::betOdds);
    // 10 x 1.5 = 15. An error on one bet does not clear the winnings of the others, but it does
    // clear their total, checked two lines below.
    EXPECT_DOUBLE_EQ(*single.betList[0].winnings, 15.0);
    EXPECT_FALSE(single.betList[2].winnings);
    EXPECT_FALSE(single.singleTotalWinnings);
}

TEST_F(CartUseCaseTest, ComputedCart_TotalGainAloneKeepsTheFiguresButNotTheBoost) {
    // Two bets earn 10 percent. Odds 1.5 x 2.0 = 3.0 with a stake of 10 give 30; the boost adds 10
    // percent of the 20 won above the stake, so 32. That is over the limit of 20 set on the next
    // line.
    m_grid->grid = CombiBoostGridDomainModel{"G7", {{2, 10.0}}};
    m_settings.offerLimits().betcomponentMaxPotentialWin = 20;
    m_offer->addSelection(1, 11, 1, 1.5);
    m_offer->addSelection(2, 21, 1, 2.0);
    ASSERT_TRUE(toggle(11));
    ASSERT_TRUE(toggle(21));
    auto cart = computed();
    EXPECT_EQ(cart.betListType, BetListType::combined);
    EXPECT_EQ(cart.errorList, std::vector{CartDomainError::totalGain(20, true)});
    EXPECT_DOUBLE_EQ(*cart.combinedTotalOdds, 3.0);
    EXPECT_DOUBLE_EQ(*cart.combinedWinningsWithBoost, 32.0);
    ASSERT_TRUE(cart.combinedBoost);
    // The grid stays identified on the cart while its percentage and its extra winnings are
    // removed.
    EXPECT_EQ(cart.combinedBoost->gridId, "G7");
    EXPECT_FALSE(cart.combinedBoost->percentage);
    EXPECT_FALSE(cart.combinedBoost->additionalWinnings);
    EXPECT_FALSE(cart.boostIncentive) << "no incentive for a cart in error";
}

TEST_F(CartUseCaseTest, RemoveBet_BoundsKAndDeletesTheLastOne) {
    for (int i = 1; i <= 5; ++i) {
        m_offer->addSelection(i, i * 10, 1, 1.5);
        ASSERT_TRUE(toggle(i * 10));
    }
    std::optional<CartDomainModel> model;
    // With five bets, 4 is the highest k allowed, so each removal that follows has to lower it:
    // four bets allow 3, three bets allow 2.
    m_useCase->updateMultipleType(4, [&](CartDomainModel m) { model = m; });
    EXPECT_EQ(m_repository->getCart()->multipleType, 4);
    // The ids are gathered once at the start, because the list shrinks with each removal.
    auto ids = [&] {
        std::vector<std::string> result;
        for (const auto& bet : m_repository->getCart()->betList) result.push_back(bet.id);
        return result;
    }();
    m_useCase->removeBet(ids[0], [&](CartDomainModel m) { model = m; });
    EXPECT_EQ(m_repository->getCart()->multipleType, 3);
    m_useCase->removeBet(ids[1], [&](CartDomainModel m) { model = m; });
    EXPECT_EQ(m_repository->getCart()->multipleType, 2);
    // From here k is already at its minimum of 2. What is checked is the end: the last removal
    // deletes the stored cart and returns an empty model.
    for (std::size_t i = 2; i < ids.size(); ++i) m_useCase->removeBet(ids[i], [&](CartDomainModel m) { model = m; });
    EXPECT_TRUE(model->betList.empty());
    EXPECT_TRUE(storedCarts().empty());
}

TEST_F(CartUseCaseTest, Stakes_StayInMemoryUntilTheNextStoredChange) {
    m_offer->addSelection(1, 11, 1, 1.5);
    m_offer->addSelection(2, 21, 1, 2.0);
    ASSERT_TRUE(toggle(11));
    ASSERT_TRUE(toggle(21));
    std::optional<CartDomainModel> model;
    // 20 x 1.5 x 2.0 = 60. The stake changes the working cart only and nothing is written.
    m_useCase->updateCombinedStake(20, [&](const CartUseCase::SharedCart& m) { model = *m; });
    EXPECT_DOUBLE_EQ(*model->combinedWinningsWithBoost, 60);
    // Without its copy the repository reads the store again, which still has the 10 from the last
    // toggle.
    m_repository->setCachedCart(nullptr);  // the stake entry was dropped
    EXPECT_EQ(m_repository->getCart()->combinedStake, 10);

    m_useCase->updateStake("unknown", 50, [&](const CartUseCase::SharedCart& m) { model = *m; });
    EXPECT_TRUE(model->errorList.empty());
    EXPECT_FALSE(model->singleTotalWinnings) << "an unknown bet changes nothing and computes nothing";
}

// Stakes typed one after the other give, at each key, the very cart a full computation of the
// working copy gives: over the three types, errors that stakes raise and clear (gain limit),
// errors they cannot touch (odds, expiry, too many bets), the boost and its incentive, a bet
// expiring and new odds arriving between two keys.
TEST_F(CartUseCaseTest, StakeKeys_GiveTheCartAFullComputationGives) {
    // The first three are stakes typed by the user. The other two change the clock or the offer
    // between keys, and produce no cart themselves.
    enum class Step { betStake, combinedStake, multipleStake, clockPastFirstEnd, newOdds };
    struct Key {
        Step step;
        std::int64_t value = 0;  // a stake, or the index of the bet
    };
    // The stakes and events are applied in order on one cart, so each key starts from what the
    // previous ones left.
    struct Case {
        const char* name;
        BetListType type;
        std::vector<double> odds;
        std::vector<Key> keys;
        std::int64_t multipleType = 2;
    };
    using S = Step;
    // In the case of multiple 2 among 4, the odds of the six pairs add up to 600 + 30 + 240 + 45 +
    // 360 + 18 = 1293. A stake of 100 goes over the limit of 5000 and a stake of 1 comes back
    // under it, so the error has to appear and then disappear.
    const std::vector<Case> cases = {
        {"twenty singles, one out of range", BetListType::single,
         {1.2, 1.05, 2.4, 3.0, 1.5, 7.5, 1.3, 2.2, 4.0, 1.8, 1.25, 1.35, 1.45, 1.55, 1.65, 1.75, 1.85, 1.95, 2.05, 2.15},
         {{S::betStake, 1}, {S::betStake, 12}, {S::betStake, 100}, {S::betStake, 1}, {S::betStake, 37}, {S::betStake, 0}}},
        {"singles, a bet expiring between keys", BetListType::single, {1.5, 2.0, 3.5},
         {{S::betStake, 5}, {S::clockPastFirstEnd}, {S::betStake, 50}, {S::betStake, 7}}},
        {"singles, new odds between keys", BetListType::single, {1.5, 2.0, 3.5},
         {{S::betStake, 5}, {S::newOdds, 1}, {S::betStake, 60}}},
        {"combined with boost, the gain limit crossed both ways", BetListType::combined, {20.0, 20.0, 12.5, 1.5},
         {{S::combinedStake, 1}, {S::combinedStake, 100}, {S::combinedStake, 2}, {S::betStake, 90}, {S::combinedStake, 30}}},
        {"combined, new odds between keys", BetListType::combined, {1.5, 2.0, 3.5},
         {{S::combinedStake, 40}, {S::newOdds, 0}, {S::combinedStake, 41}}},
        {"multiple 2 among 4, the gain limit crossed", BetListType::multiple, {20.0, 30.0, 1.5, 12.0},
         {{S::multipleStake, 3}, {S::multipleStake, 100}, {S::multipleStake, 1}, {S::betStake, 20}}},
        {"multiple 3 among 5, odds out of range", BetListType::multiple, {1.01, 2.0, 3.0, 4.0, 5.0},
         {{S::multipleStake, 9}, {S::multipleStake, 99}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins without a cart and with the clock, grid and limit set again. A clock
        // left past an end of betting by an earlier case would make fresh bets expire.
        ASSERT_TRUE(m_repository->deleteCart().isSuccess());
        m_serverDate->now = cartNow();
        m_grid->grid = CombiBoostGridDomainModel{"G1", {{2, 5.0}, {3, 10.0}, {5, 20.0}}};
        m_settings.offerLimits().betcomponentMaxPotentialWin = 5000;
        for (std::size_t i = 0; i < c.odds.size(); ++i) {
            // Index 0 becomes event 1 with market 11, ending at two hours; the next ends at three
            // hours, and so on. The ends differ so that moving the clock can expire the first bet
            // alone.
            const auto event = static_cast<std::int64_t>(i + 1);
            m_offer->addSelection(event, event * 10 + 1, 1, c.odds[i], 2, cartNow() + std::chrono::hours(1 + event));
            ASSERT_TRUE(toggle(event * 10 + 1));
        }
        m_useCase->selectBetListType(c.type, [](CartDomainModel) {});
        // Set after the bets are in, as k is bounded by their number.
        if (c.type == BetListType::multiple) m_useCase->updateMultipleType(c.multipleType, [](CartDomainModel) {});
        for (const auto& key : c.keys) {
            const auto& bets = m_repository->getCart()->betList;
            CartUseCase::SharedCart typed;
            // Keeps the cart handed over by the stake update. It must arrive before the call
            // returns, which the assertion on typed checks.
            const auto keep = [&](const CartUseCase::SharedCart& cart) { typed = cart; };
            switch (key.step) {
            case S::betStake: m_useCase->updateStake(bets.front().id, key.value, keep); break;
            case S::combinedStake: m_useCase->updateCombinedStake(key.value, keep); break;
            case S::multipleStake: m_useCase->updateMultipleStake(key.value, keep); break;
            // One second past the end of the first bet and still an hour short of the second. No
            // cart is compared here: the next key has to notice the change by itself.
            case S::clockPastFirstEnd: m_serverDate->now = bets.front().offer.finTs + std::chrono::seconds(1); continue;
            case S::newOdds: {
                // A copy of the outcome is changed and passed in through updateBets, as a refresh
                // would do. Odds of 1.01 are below the minimum, so the next key meets a new price
                // and a new error together.
                auto button = bets.at(static_cast<std::size_t>(key.value)).button;
                button.cote = 1.01;
                m_repository->updateBets({}, {}, {button}, {}, {});
                continue;
            }
            }
            ASSERT_TRUE(typed);
            // computed() starts again from the working cart with nothing carried over, so a figure
            // or an error left from an earlier key makes the two differ.
            EXPECT_EQ(*typed, computed()) << "after a stake of " << key.value;
            std::int64_t stakes = 0;
            for (const auto& bet : m_repository->getCart()->betList) stakes += bet.stake;
            // The total of single stakes follows the bets' own stakes under each of the three
            // types, also when the key changed another stake.
            EXPECT_EQ(typed->singleTotalStake, stakes);
        }
    }
}

}  // namespace
}  // namespace quorva::test
