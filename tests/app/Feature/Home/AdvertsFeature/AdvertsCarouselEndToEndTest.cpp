// The adverts from the backend stand-in to the bet slip: feed, cache, use case over the
// generated offer, mapping, carousel, and a tap on an advert's odds button.
#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSource.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/GeneratedOfferScreen.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"

#include "platform/ui/Window.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Gives whole seconds since the epoch, dropping the fraction of a second. The fixture passes the
// value to the backend as its fixed time and rounds it down to the hour for the generated offer by
// integer division: 7325 / 3600 * 3600 gives 7200.
std::int64_t epochSeconds(platform::Date date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// Plays the tapped advert outcome into the bet slip, as the home screen does.
struct CartHost final : AdvertsPagingViewDelegate {
    explicit CartHost(CartUseCase& cart) : cart(cart) {}
    // The callback captures this, so the host must still exist when the toggle completes. Market
    // id and outcome position together name the bet; the first id and the flag are not needed for
    // that.
    void didTapAdvertOutcome(std::int64_t, std::int64_t marketId, std::int64_t pos, bool,
                             const AdvertTrackingSelfPromotionModel&) override {
        cart.toggleBet(marketId, pos, [this](auto result) { succeeded.push_back(result.isSuccess()); });
    }
    // Action and boosted odds taps do nothing here, so an entry in succeeded can only come from an
    // outcome tap.
    void didTapAdvertAction(const AdvertActionUIModel&, const AdvertTrackingSelfPromotionModel&) override {}
    void didTapBoostedOdd(const BoostedOddAdvertUIModel&, const AdvertTrackingSelfPromotionModel&, bool) override {}
    CartUseCase& cart;
    // One entry per completed toggle, so a single comparison checks both how many taps arrived and
    // whether they succeeded.
    std::vector<bool> succeeded;
};

// Runs the real repositories against a backend process and a generated offer database, all set to
// the same moment, cartNow(). The adverts name markets and outcomes by id, so both sides must be
// generated alike or the adverts would lose their offers.
class AdvertsCarouselEndToEndTest : public ::testing::Test {
protected:
    // Fetches the feed into the repository's cache, then builds a new use case over it and maps
    // each advert to a page. Adverts without a mapping are left out and the rest keep their order.
    // Calling it again reads the current cart.
    std::vector<AdvertUIModel> loadAdverts() {
        bool done = false;
        // The completion carries no result: done only says that the fetch has ended. A failed
        // fetch shows up later, as missing pages.
        m_repository->fetchAdverts(std::nullopt, "4.2.0", [&] { done = true; });
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return done; }));
        const auto serverNow = [] { return cartNow(); };
        // The use case and its offer repositories are new on each call, but m_cart.repository is
        // shared with the cart use case. That is how a bet toggled between two calls becomes
        // visible in the second one.
        AdvertsUseCase useCase(AdvertsUseCase::Dependencies{
            m_repository, m_stack.configuration, m_cart.serverDate,
            std::make_shared<OddsBettingOfferRepository>(
                std::make_shared<OddsBettingOfferDataSource>(m_manager, serverNow, [] { return true; })),
            m_cart.repository, std::make_shared<AdvertsPreviewIdRepository>([](const platform::Url&) { return false; }),
            std::make_shared<FakeVersionRepository>(),
            std::make_shared<BoostedOddsRepository>(std::make_shared<BoostedOddsDataSource>(m_manager, serverNow)),
            std::make_shared<BoostedOddsCartRepository>(
                std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()),
                std::make_shared<BoostedOddsCartDbDataSource>(m_manager)),
            std::make_shared<platform::ManualClock>(cartNow())});
        std::vector<AdvertUIModel> pages;
        for (const auto& advert : useCase.getAdverts()) {
            if (auto page = AdvertsPresentationMapping::map(advert)) pages.push_back(std::move(*page));
        }
        return pages;
    }

    // The members depend on declaration order: the backend must be running before its URL is read,
    // the configuration stack must exist before the data source, and they are destroyed in
    // reverse.
    testsupport::BackendProcess m_backend{{"--db-profile", "small", "--fixed-time", std::to_string(epochSeconds(cartNow()))}};
    ConfigurationTestStack m_stack{m_backend.url()};
    std::shared_ptr<AdvertsRepository> m_repository =
        std::make_shared<AdvertsRepository>(std::make_shared<AdvertsDataSource>(m_stack.provider(), m_stack.configuration));
    // The offer the backend's adverts point into: same seed, profile and hour.
    GeneratedOfferScreen m_offer{epochSeconds(cartNow()) / 3600 * 3600};
    // Refers into m_offer, so it has to stay declared after it and before m_cart, whose data
    // sources are built on it.
    SqliteDbManager& m_manager = m_offer.manager;
    OfferCartStack m_cart{std::make_shared<SqliteOfferDBDataSource>(m_manager),
                          std::make_shared<BoostedOddsCartDbDataSource>(m_manager)};
};

// Follows one odds advert through the whole chain: loaded, shown as the carousel's selected page,
// tapped, found in the cart, and marked as selected when loaded again.
TEST_F(AdvertsCarouselEndToEndTest, AnAdvertOddsButtonPutsItsOutcomeInTheCart) {
    auto pages = loadAdverts();
    std::vector<std::string> ids;
    for (const auto& page : pages) ids.push_back(page.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"adv-cote", "adv-boost", "adv-web", "adv-browser", "adv-deeplink"}))
        << "the ended adverts (one ending exactly at the server's now) are dropped";
    // These stop the test on a wrong kind of offer; the std::get below would otherwise throw.
    ASSERT_TRUE(std::holds_alternative<OutcomeAdvertUIModel>(pages.at(0).offer)) << "its outcome is in the offer";
    ASSERT_TRUE(std::holds_alternative<BoostedOddAdvertUIModel>(pages.at(1).offer)) << "its boosted odds are too";
    const auto offer = std::get<OutcomeAdvertUIModel>(pages[0].offer);

    auto carousel = std::make_shared<AdvertsPagingViewController>(m_cart.environment.queue,
                                                                  std::make_shared<platform::NotificationBroadcaster>());
    auto host = std::make_shared<CartHost>(*m_cart.useCase);
    carousel->setPageViewDelegate(host);
    platform::ui::Window window;
    window.resize(390, 217);
    window.setRootViewController(carousel);
    window.makeKeyAndVisible();
    carousel->update(pages);
    carousel->pageViewController().layoutIfNeeded();

    // The cast is unchecked and relies on the carousel's pages being AdvertViewController objects.
    // The id check that follows makes sure that the first advert is the one selected.
    auto& page = static_cast<AdvertViewController&>(*carousel->pageViewController().selectedViewController());
    ASSERT_EQ(page.advert().id, "adv-cote");
    // The label's object name ends with the outcome's position, which replaces %1, so a change to
    // that naming makes the lookup return null.
    auto* odds = page.view()->findChild<QLabel*>(QString("vod.evidavozide.home.bet.outcome.odds.%1").arg(offer.outcome.pos));
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->text().toStdString(), offer.outcome.odds);
    // Starting from an empty cart means that the single bet counted below must come from the tap.
    EXPECT_EQ(m_cart.betCount(), 0U);
    // No queue is run between the click and the checks, so the toggle's callback must have arrived
    // by the time the click returns.
    QTest::mouseClick(page.outcome(), Qt::LeftButton);
    EXPECT_EQ(host->succeeded, std::vector<bool>{true});
    ASSERT_EQ(m_cart.betCount(), 1U);
    EXPECT_TRUE(m_cart.repository->getCart()->contains(offer.marketId, offer.outcome.pos));
    EXPECT_TRUE(page.outcome()->isSelected());

    // Read again, the advert shows its outcome in the cart.
    const auto reloaded = loadAdverts();
    // The models were all built anew, so the flag can only come from the shared cart repository
    // and not from the state of the tapped button.
    EXPECT_TRUE(std::get<OutcomeAdvertUIModel>(reloaded.at(0).offer).outcome.isSelected);
    window.close();
}

}  // namespace
}  // namespace quorva::test
