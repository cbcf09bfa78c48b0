#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"

#include "tests/Support/Fakes/FakeBoostedOddsCartUseCase.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class RecordingContainer final : public DematContainerProtocol {
public:
    void selectPage(DematPageIndex page) override { pages.push_back(page); }
    void popToRoot() override { ++popsToRoot; }
    std::vector<DematPageIndex> pages;
    int popsToRoot = 0;
};

class DematCoordinatorTest : public ::testing::Test {
protected:
    DematCoordinatorTest() {
        coordinator.setContainer(container);
        for (std::int64_t market : {11, 21, 31}) stack.offer->addSelection(market, market, 1, 2.0);
    }
    std::vector<std::int64_t> cartMarkets() {
        std::vector<std::int64_t> markets;
        if (const auto cart = stack.cartRepository->getCart()) {
            for (const auto& bet : cart->betList) markets.push_back(bet.market.marketId);
        }
        return markets;
    }

    RealmTestEnvironment environment;
    CartScreenStack stack{std::make_shared<FakeServiceCartRemoteDataSource>(), environment.queue};
    std::shared_ptr<RecordingContainer> container = std::make_shared<RecordingContainer>();
    DematCoordinator coordinator{{stack.cartUseCase, stack.cartStore, {}}};
};

TEST_F(DematCoordinatorTest, Prefill_ReplacesTheCartAndAddsAnOutcomeNamedTwiceOnce) {
    ASSERT_TRUE(stack.add(31));
    struct Case {
        const char* name;
        DematPrefillModel prefill;
        std::vector<std::int64_t> markets;
        BetListType type;
    };
    const OddsBettingBetIdentifiers a{11, 1}, b{21, 1};
    for (const Case& c : {Case{"single", DematPrefill::Single{{a, b}}, {11, 21}, BetListType::single},
                          Case{"twice", DematPrefill::Combined{{a, b, a}}, {11, 21}, BetListType::combined},
                          Case{"combined of one stays single", DematPrefill::Combined{{b, b}}, {21}, BetListType::single}}) {
        SCOPED_TRACE(c.name);
        container->pages.clear();
        coordinator.navigate(DematDestination::MyCart{c.prefill});
        EXPECT_EQ(cartMarkets(), c.markets);
        stack.cartRepository->setCachedCart(nullptr);
        EXPECT_EQ(stack.cartUseCase->getCartDomainModel(*stack.cartRepository->getCart()).betListType, c.type) << "stored";
        EXPECT_EQ(container->pages, std::vector<DematPageIndex>{DematPageIndex::myCart});
    }
}

TEST_F(DematCoordinatorTest, BoostedOddsPrefill_FillsTheBoostedCartOnceEachAndOpensTheCart) {
    auto boosted = std::make_shared<FakeBoostedOddsCartUseCase>();
    int grids = 0;
    DematCoordinator withBoostedCart{{stack.cartUseCase, stack.cartStore, {}, {}, boosted, [&grids] { ++grids; }}};
    withBoostedCart.setContainer(container);

    withBoostedCart.navigate(DematDestination::MyCart{DematPrefill::BoostedOdds{{{7}, {9}, {7}}}});
    withBoostedCart.goToCombiBoostGrid();

    EXPECT_EQ(boosted->toggles, (std::vector<std::int64_t>{7, 9}));
    EXPECT_EQ(container->pages, std::vector<DematPageIndex>{DematPageIndex::myCart});
    EXPECT_EQ(grids, 1);
}

TEST_F(DematCoordinatorTest, Destinations_SelectTheirPage) {
    coordinator.navigate(DematDestination::MyQrCodes{});
    coordinator.navigate(DematDestination::MyBets{});
    coordinator.navigate(DematDestination::MyCart{});
    coordinator.navigate(DematDestination::FirstQRCodeDetails{});
    EXPECT_EQ(container->pages, (std::vector<DematPageIndex>{DematPageIndex::myQrCodes, DematPageIndex::myBets,
                                                             DematPageIndex::myCart, DematPageIndex::myQrCodes}));
}

TEST_F(DematCoordinatorTest, LiveDetailsAndStatistics_ReachTheirScreensOrOpenNothing) {
    std::vector<std::int64_t> liveDetails;
    std::vector<std::pair<std::int64_t, std::optional<std::string>>> statistics;
    DematCoordinator::Dependencies dependencies{stack.cartUseCase, stack.cartStore, {}};
    dependencies.showDetailsLive = [&](std::int64_t eventId) {
        liveDetails.push_back(eventId);
        return eventId == 42;  // the one event with a stored bet
    };
    dependencies.showStatsWidgets = [&](std::int64_t eventId, const std::optional<std::string>& type) {
        statistics.emplace_back(eventId, type);
    };
    DematCoordinator withScreens(std::move(dependencies));
    withScreens.setContainer(container);
    withScreens.navigate(DematDestination::MyBets{MyBetsDestination::DetailsLive{42}});
    withScreens.navigate(DematDestination::MyBets{MyBetsDestination::DetailsLive{7}});
    withScreens.navigate(DematDestination::Stats{9, "LF7"});
    EXPECT_EQ(liveDetails, (std::vector<std::int64_t>{42, 7}));
    EXPECT_EQ(container->pages, (std::vector<DematPageIndex>{DematPageIndex::myBets, DematPageIndex::myBets}))
        << "my bets stays under the live details, and when none opens";
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics[0].first, 9);
    EXPECT_EQ(statistics[0].second, std::optional<std::string>("LF7"));
}

TEST_F(DematCoordinatorTest, PoolGridDestinations_OpenTheirScreenOnTheSlip) {
    std::vector<std::string> opened;
    DematCoordinator::Dependencies dependencies{stack.cartUseCase, stack.cartStore, {}};
    dependencies.showMyTombraGrids = [&opened](const std::string& id) { opened.push_back("myGrids " + id); };
    dependencies.showMyBetsTombraGrids = [&opened](const std::string& id) { opened.push_back("myBets " + id); };
    DematCoordinator pool(std::move(dependencies));
    pool.setContainer(container);
    struct Case {
        DematCoordinatorDestination destination;
        std::string opened;
    };
    const Case cases[] = {
        {DematDestination::MyTombraGrids{"code-1"}, "myGrids code-1"},
        {DematDestination::MyBetsTombraGrids{"validated-2"}, "myBets validated-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        opened.clear();
        container->pages.clear();
        pool.navigate(c.destination);
        EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        EXPECT_TRUE(container->pages.empty()) << "pushed over the page shown, which stays";
    }
    // Without a screen to open, nothing happens.
    coordinator.navigate(DematDestination::MyBetsTombraGrids{"validated-2"});
    EXPECT_TRUE(container->pages.empty());
}

}  // namespace
}  // namespace quorva::test
