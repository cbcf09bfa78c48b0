/*
 * Checks which cached adverts are shown and how each one's offer is resolved from the betting
 * offer, the boosted odds and the two carts. Fakes stand in for the feed, the offer data and the
 * clock, while the repositories between them and the use case are mostly the real ones. A test
 * sets the fakes, calls getAdverts() and reads the domain models that come back. An advert whose
 * end date has passed is dropped, whereas one whose outcome or boosted odds can't be resolved
 * stays in the list without an offer.
 */
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCase.h"

#include "app/Feature/BoostedOdds/Data/BoostedOddsRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"
#include "tests/Support/Fakes/FakeAdvertsRepository.h"
#include "tests/Support/Fakes/FakeBoostedOddsOfferDB.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// A fixed moment, so results don't depend on the day the tests run: 56 * 365 = 20440 days after
// the epoch. Leap days are not counted, so it does not fall on 1 January.
const platform::Date kNow = platform::Date{} + std::chrono::hours(24 * 365 * 56);

// The base for the other builders: an advert that started a day ago and, unless a date is given,
// has no end.
AdvertDataModel textAdvert(std::string id, std::optional<platform::Date> endDate = std::nullopt) {
    AdvertDataModel advert;
    advert.id = std::move(id);
    // Reads advert.id because the id parameter has just been moved from.
    advert.text = "Titre " + advert.id;
    advert.startDate = kNow - 24h;
    advert.endDate = endDate;
    advert.offer.type = AdvertOfferType::text;
    advert.offer.content = "Voir";
    advert.offer.target = AdvertTargetType::webView;
    advert.offer.url = "https://www.quorva.example/offre";
    return advert;
}

AdvertDataModel oddsAdvert(std::optional<std::int64_t> marketId, std::optional<std::int64_t> outcomePos) {
    AdvertDataModel advert = textAdvert("cote");
    // Replaces the whole offer so that no content, target or URL of the text advert is left in an
    // odds advert.
    advert.offer = AdvertOfferData{};
    advert.offer.type = AdvertOfferType::cote;
    advert.offer.marketId = marketId;
    advert.offer.outcomePos = outcomePos;
    return advert;
}

AdvertDataModel boostedAdvert(std::optional<std::int64_t> marketBonusId) {
    AdvertDataModel advert = textAdvert("boost");
    advert.offer = AdvertOfferData{};
    advert.offer.type = AdvertOfferType::coteboostee;
    advert.offer.boostedOddsOfferId = marketBonusId;
    return advert;
}

// A row as the offer database gives it, for position 1 of market 77. Only status 2 counts as
// playable in these tests. The values are positional and must follow the order of the struct's
// fields.
OutcomeAdvertDataModel outcomeRow(std::int64_t status, std::int64_t winner = 1) {
    return {OutComeDataModel{2.5, "Lyon", 1, status, winner, 40}, 9001, 77};
}

class AdvertsUseCaseTest : public ::testing::Test {
protected:
    // The repositories are built in the body because they share the helper made here.
    // m_boostedOffer serves the cart, the boosted cart and the boosted odds repository, so they
    // all see the same combination 501, with odds of 3.2, valid for a day after kNow.
    AdvertsUseCaseTest() {
        m_boostedOffer->addCombination(501, 3.2, kNow + 24h);
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        m_boostedCart = std::make_shared<BoostedOddsCartRepository>(
            std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper), m_boostedOffer);
        m_cart = std::make_shared<CartRepository>(std::make_shared<CartDataSource>(deleteHelper), nullptr, m_boostedOffer);
        // The fixture keeps the same shared objects that the use case receives, so a test can
        // change a fake after construction and the next getAdverts() sees it.
        m_useCase = std::make_unique<AdvertsUseCase>(AdvertsUseCase::Dependencies{
            m_repository, m_configuration.configuration, m_serverDate, std::make_shared<OddsBettingOfferRepository>(m_offer),
            m_cart, m_preview, m_version, std::make_shared<BoostedOddsRepository>(m_boostedOffer), m_boostedCart, m_clock});
    }

    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (const auto& advert : m_useCase->getAdverts()) ids.push_back(advert.id);
        return ids;
    }
    // The one advert's resolved offer.
    std::optional<AdvertOffer> offerOf(const AdvertDataModel& advert) {
        // Replaces the whole cache, so the result can only belong to this advert.
        m_repository->cached = std::vector{advert};
        const auto adverts = m_useCase->getAdverts();
        EXPECT_EQ(adverts.size(), 1U);
        // EXPECT_EQ doesn't stop the function, so an empty list has to be handled before front()
        // is called on it.
        return adverts.empty() ? std::nullopt : adverts.front().offer;
    }
    // Replaces the cached cart with a new one holding a single bet, so a second call also removes
    // the bet of the first. Market id and position are the two values by which an outcome is found
    // in the cart.
    void putInCart(std::int64_t marketId, std::int64_t pos) {
        auto cart = std::make_shared<CartDataModel>(CartDataModel::makeNewCart(kNow));
        CartBetDataModel bet;
        bet.id = "bet";
        bet.market.marketId = marketId;
        bet.button.pos = pos;
        cart->betList.push_back(bet);
        m_cart->setCachedCart(cart);
    }

    // Declared first, so the store exists before the repositories are built and is destroyed after
    // them.
    RealmTestEnvironment m_store;
    InMemoryConfiguration m_configuration;
    std::shared_ptr<FakeVersionRepository> m_version = std::make_shared<FakeVersionRepository>("4.3.1");
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>(kNow);
    // Reads the same clock as the use case, so its delta is the whole difference between the
    // server's time and the phone's.
    std::shared_ptr<FakeServerDateRepository> m_serverDate = std::make_shared<FakeServerDateRepository>(m_clock);
    std::shared_ptr<FakeAdvertsRepository> m_repository = std::make_shared<FakeAdvertsRepository>();
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FakeBoostedOddsOfferDB> m_boostedOffer = std::make_shared<FakeBoostedOddsOfferDB>();
    // The function decides which URLs count as the app's own; here the scheme alone does.
    std::shared_ptr<AdvertsPreviewIdRepository> m_preview =
        std::make_shared<AdvertsPreviewIdRepository>([](const platform::Url& url) { return url.scheme() == "quorvasport"; });
    std::shared_ptr<CartRepository> m_cart;
    std::shared_ptr<BoostedOddsCartRepository> m_boostedCart;
    std::unique_ptr<AdvertsUseCase> m_useCase;
};

// An advert is shown while its end is strictly later than the server's now, which is kNow plus the
// delta. With a delta of 7200 seconds, an end at +3600 has passed although the phone says it is an
// hour away, and an end at +7201 has not. With -3600, an end at -1800 is still to come.
TEST_F(AdvertsUseCaseTest, EndDates_AreReadAgainstTheServerClock) {
    struct Row {
        const char* name;
        // In seconds, added to the phone's time; negative when the server is behind.
        double serverDelta;
        std::optional<platform::Duration> endsIn;  // from the phone's now; none: no end date
        bool shown;
    };
    const std::vector<Row> rows{
        {"one second after the server's now", 0, 1s, true},
        {"exactly at the server's now", 0, 0s, false},
        {"ended an hour ago", 0, -1h, false},
        {"no end date", 7200, std::nullopt, true},
        {"server two hours ahead, ends in one hour of phone time", 7200, 1h, false},
        {"server two hours ahead, ends one second after the server's now", 7200, 2h + 1s, true},
        {"server an hour behind, ended half an hour ago on the phone", -3600, -30min, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_serverDate->delta = row.serverDelta;
        // The cast brings the offset to the tick of platform::Date before it is added. A row
        // without endsIn leaves the date out altogether.
        auto advert = textAdvert("a", row.endsIn ? std::optional(kNow + std::chrono::duration_cast<platform::Date::duration>(*row.endsIn))
                                                 : std::nullopt);
        m_repository->cached = std::vector{advert};
        EXPECT_EQ(shownIds().size(), row.shown ? 1U : 0U);
    }
}

// Four adverts go in and the ended one in front is dropped; the others keep the feed's order, not
// that of their dates. Missing optional data is filled in: the device's now for the end date, an
// empty picture for the image.
TEST_F(AdvertsUseCaseTest, GetAdverts_KeepsTheFeedOrderAndFillsTheDates) {
    EXPECT_TRUE(m_useCase->getAdverts().empty()) << "nothing cached yet";
    auto future = textAdvert("future", kNow + 48h);
    future.startDate = kNow + 24h;
    auto noEnd = textAdvert("no-end");
    noEnd.image = AdvertImageData{"img", "https://cdn.quorva.example/a.png", AdvertImageMetaData{750, 400}, "Visuel"};
    m_repository->cached = std::vector{textAdvert("ended", kNow - 1s), future, noEnd, textAdvert("first", kNow + 1h)};

    const auto adverts = m_useCase->getAdverts();
    ASSERT_EQ(adverts.size(), 3U);
    EXPECT_EQ(adverts[0].id, "future") << "a start in the future is not checked";
    EXPECT_EQ(adverts[0].startDate, kNow + 24h);
    EXPECT_EQ(adverts[0].endDate, kNow + 48h);
    EXPECT_EQ(adverts[0].image, AdvertImage{}) << "no asset: a picture with every field absent";
    EXPECT_EQ(adverts[1].id, "no-end");
    EXPECT_EQ(adverts[1].endDate, kNow) << "no end date: the device's now";
    EXPECT_EQ(adverts[1].image, (AdvertImage{platform::Url::fromString("https://cdn.quorva.example/a.png"), 750, 400,
                                             std::string("Visuel")}));
    EXPECT_EQ(adverts[2].id, "first");
}

// First the resolved case, with its selection read from the cart, then a table of reasons for
// which the offer is left out.
TEST_F(AdvertsUseCaseTest, OddsAdvert_NeedsAPlayableOutcomeAndReadsTheCart) {
    m_offer->advertOutcome = platform::ok(std::optional(outcomeRow(2)));
    auto offer = offerOf(oddsAdvert(77, 1));
    ASSERT_TRUE(offer && std::holds_alternative<OutcomeAdvertDomainModel>(*offer));
    EXPECT_EQ(std::get<OutcomeAdvertDomainModel>(*offer),
              (OutcomeAdvertDomainModel{OutcomeDomainModel{2.5, "Lyon", 1, true, OutcomeWinner::leftWinner, false, std::nullopt},
                                        9001, 77}));
    // The ids must reach the offer query as market then position; swapped, they would ask for
    // another outcome.
    EXPECT_EQ(m_offer->advertOutcomeQueries.back(), (std::pair<std::int64_t, std::int64_t>{77, 1}));

    putInCart(77, 1);
    offer = offerOf(oddsAdvert(77, 1));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(std::get<OutcomeAdvertDomainModel>(*offer).outcome.isSelected);
    // The cart now holds only position 2 of the same market, so a match on the market alone would
    // wrongly select position 1.
    putInCart(77, 2);
    EXPECT_FALSE(std::get<OutcomeAdvertDomainModel>(*offerOf(oddsAdvert(77, 1))).outcome.isSelected)
        << "another outcome of the market";

    struct Row {
        const char* name;
        AdvertDataModel advert;
        platform::Result<std::optional<OutcomeAdvertDataModel>, DBError> row;
    };
    // The last two rows offer a playable outcome although the advert lacks an id, so only the
    // missing id can be what removes the offer. An unreadable database is treated like a missing
    // row, not as a failure of the whole list.
    const std::vector<Row> rows{
        {"status 3", oddsAdvert(77, 1), platform::ok(std::optional(outcomeRow(3)))},
        {"status 1", oddsAdvert(77, 1), platform::ok(std::optional(outcomeRow(1)))},
        {"no row", oddsAdvert(77, 1), platform::ok(std::optional<OutcomeAdvertDataModel>{})},
        {"database unreadable", oddsAdvert(77, 1), platform::err(DBError::access())},
        {"no outcome position", oddsAdvert(77, std::nullopt), platform::ok(std::optional(outcomeRow(2)))},
        {"no market", oddsAdvert(std::nullopt, 1), platform::ok(std::optional(outcomeRow(2)))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_offer->advertOutcome = row.row;
        m_repository->cached = std::vector{row.advert};
        const auto adverts = m_useCase->getAdverts();
        ASSERT_EQ(adverts.size(), 1U) << "the advert stays, without offer";
        EXPECT_FALSE(adverts[0].offer.has_value());
    }
}

// Codes 0, 1 and 2 have a meaning of their own; 3 and the unlisted 9 both become other, so an
// unexpected code does not cost the advert its offer.
TEST_F(AdvertsUseCaseTest, OddsAdvert_WinnerCodes) {
    for (const auto& [code, winner] : std::vector<std::pair<std::int64_t, OutcomeWinner>>{
             {0, OutcomeWinner::draw}, {1, OutcomeWinner::leftWinner}, {2, OutcomeWinner::rightWinner}, {3, OutcomeWinner::other}, {9, OutcomeWinner::other}}) {
        SCOPED_TRACE(code);
        m_offer->advertOutcome = platform::ok(std::optional(outcomeRow(2, code)));
        EXPECT_EQ(std::get<OutcomeAdvertDomainModel>(*offerOf(oddsAdvert(77, 1))).outcome.winner, winner);
    }
}

// A text advert gets an action even when it has nothing to open: content, target and URL are each
// optional.
TEST_F(AdvertsUseCaseTest, TextAdvert_BecomesAnActionWithoutChecks) {
    auto advert = textAdvert("t");
    EXPECT_EQ(offerOf(advert), AdvertOffer(AdvertActionDomainModel{"Voir", AdvertTargetType::webView,
                                                                  platform::Url::fromString("https://www.quorva.example/offre")}));
    advert.offer.url = "not a url at all";
    advert.offer.content.reset();
    advert.offer.target.reset();
    // A string that can't be read as a URL gives the same empty action as the missing URL tested
    // next. Content and target were reset first so that the result can be compared with a default
    // model.
    EXPECT_EQ(offerOf(advert), AdvertOffer(AdvertActionDomainModel{}));
    advert.offer.url.reset();
    EXPECT_EQ(offerOf(advert), AdvertOffer(AdvertActionDomainModel{}));
}

// The selection here comes from the boosted cart, which is separate from the cart read by odds
// adverts.
TEST_F(AdvertsUseCaseTest, BoostedOddAdvert_IsSelectedWhenInTheBoostedCart) {
    auto offer = offerOf(boostedAdvert(501));
    ASSERT_TRUE(offer && std::holds_alternative<BoostedOddsOfferDomainModel>(*offer));
    EXPECT_EQ(std::get<BoostedOddsOfferDomainModel>(*offer).marketBonusId, 501);
    EXPECT_DOUBLE_EQ(std::get<BoostedOddsOfferDomainModel>(*offer).coteAfter, 3.2);
    EXPECT_FALSE(std::get<BoostedOddsOfferDomainModel>(*offer).isSelected) << "an empty boosted cart";

    auto cart = std::make_shared<BoostedOddsCartDataModel>();
    cart->id = "boosted";
    BoostedOddsCartBetDataModel bet;
    bet.id = "bet";
    // Takes the combination from the same fake that resolves the advert, so the bet and the advert
    // refer to the same boosted odds.
    bet.combiBonus = m_boostedOffer->combination(501);
    cart->betList.push_back(bet);
    ASSERT_TRUE(m_boostedCart->save(cart).isSuccess());
    EXPECT_TRUE(std::get<BoostedOddsOfferDomainModel>(*offerOf(boostedAdvert(501))).isSelected);

    // The boosted cart still holds 501 here, so the result also shows that a bet in the cart
    // doesn't give other adverts an offer.
    EXPECT_FALSE(offerOf(boostedAdvert(999)).has_value()) << "not in the offer";
    EXPECT_FALSE(offerOf(boostedAdvert(std::nullopt)).has_value()) << "no boosted odds id";
}

// The preview id is remembered between fetches and not used up by the first one: the last two
// fetches both send "abc".
TEST_F(AdvertsUseCaseTest, Fetch_SendsThePreviewIdOfALauncherLink) {
    bool completed = false;
    m_useCase->fetchAdverts([&] { completed = true; });
    // The fake completes within the call, so no queue has to be run.
    EXPECT_TRUE(completed);
    m_preview->setPreviewId(platform::Url::fromString("quorvasport://launcher?preview=abc"));
    m_useCase->fetchAdverts([] {});
    // None of these three links may change the stored id: the first has no preview value, the
    // second has another host, and the third has a scheme that the fixture's function refuses.
    m_preview->setPreviewId(platform::Url::fromString("quorvasport://launcher?other=1"));
    m_preview->setPreviewId(platform::Url::fromString("quorvasport://home?preview=zzz"));
    m_preview->setPreviewId(platform::Url::fromString("https://launcher?preview=zzz"));
    m_useCase->fetchAdverts([] {});
    // Each with the running app's version.
    using Fetch = std::pair<std::optional<std::string>, std::string>;
    EXPECT_EQ(m_repository->fetches, (std::vector<Fetch>{{std::nullopt, "4.3.1"}, {"abc", "4.3.1"}, {"abc", "4.3.1"}}));
}

}  // namespace
}  // namespace quorva::test
