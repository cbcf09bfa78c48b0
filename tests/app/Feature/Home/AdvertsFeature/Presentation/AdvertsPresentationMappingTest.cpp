/*
 * Checks how advert domain models become the UI models that the pages display, and how tracking
 * data is derived from them. Small builders supply one domain offer of each kind inside the same
 * advert, and the expected UI models are written out in full, so a field that is lost or swapped
 * breaks an equality. The same equality is then tested on its own, since it has to notice a change
 * deep inside one offer of a list.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"

#include "app/Utils/Resources/R.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The offer is optional because an advert without one is a case of its own: it maps to nothing.
AdvertDomainModel advert(std::optional<AdvertOffer> offer) {
    AdvertDomainModel model;
    model.id = "a1";
    model.text = "Le choc du week-end";
    model.image = AdvertImage{platform::Url::fromString("https://cdn.example/a.png"), 750, 400, std::string("Visuel")};
    model.offer = std::move(offer);
    return model;
}

// Here the event, 9001, stands before the market, 77. The UI model has them the other way round,
// so the mapping must not copy them by position.
OutcomeAdvertDomainModel outcome(double odds, bool isSelected = false) {
    return {OutcomeDomainModel{odds, "Lyon", 2, true, OutcomeWinner::rightWinner, isSelected, std::nullopt}, 9001, 77};
}

BoostedOddsOfferDomainModel boosted(double before, double after) {
    BoostedOddsOfferDomainModel offer;
    offer.marketBonusId = 501;
    offer.coteBefore = before;
    offer.coteAfter = after;
    offer.sportRef = 100;
    offer.sport = "Football";
    // Reference 0 comes with a competition name on purpose: the expected tracking data has the
    // multi-competition header, not "Ligue 1".
    offer.compRef = 0;
    offer.comp = "Ligue 1";
    offer.boostedOddsMarketTypeLabel = "Combiné";
    offer.isSelected = true;
    // Three empty offers are enough, as the expected tracking data needs just their number.
    offer.offers.resize(3);
    return offer;
}

TEST(AdvertsPresentationMapping, Map_EachOfferKind) {
    EXPECT_EQ(AdvertsPresentationMapping::map(advert(std::nullopt)), std::nullopt) << "no offer, no page";

    const auto page = AdvertsPresentationMapping::map(advert(outcome(2.5, true)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->id, "a1");
    EXPECT_EQ(page->text, "Le choc du week-end");
    EXPECT_EQ(page->image, advert(std::nullopt).image);
    EXPECT_EQ(page->offer, AdvertOfferUIModel(OutcomeAdvertUIModel{
                               OutcomeUIModel{"2,50", "Lyon", 2, true, true, OutcomeWinner::rightWinner, std::nullopt}, 77, 9001}));

    const AdvertActionDomainModel action{"Voir", AdvertTargetType::browser, platform::Url::fromString("https://a.example")};
    EXPECT_EQ(AdvertsPresentationMapping::map(advert(action))->offer,
              AdvertOfferUIModel(AdvertActionUIModel{action.text, action.targetType, action.url}));

    EXPECT_EQ(AdvertsPresentationMapping::map(advert(boosted(1.8, 2.2)))->offer,
              AdvertOfferUIModel(BoostedOddAdvertUIModel{
                  501, "1,80", "2,20", true,
                  BoostedOddsTrackingData{"Football", R::string::boostedOdds::boostedoddsHeaderMulticompet(), "Combiné", 3}}));
}

TEST(AdvertsPresentationMapping, Map_FormatsTheOdds) {
    // Odds have a decimal comma and two digits, but the whole values from ten up lose them: 12.0
    // gives "12", while 1.0 stays "1,00". 10.0005 shows that rounding comes first, since it ends
    // as "10" and not "10,00".
    for (const auto& [odds, text] : std::vector<std::pair<double, std::string>>{
             {2.5, "2,50"}, {12.0, "12"}, {12.25, "12,25"}, {1.0, "1,00"}, {10.0005, "10"}}) {
        SCOPED_TRACE(text);
        const auto page = AdvertsPresentationMapping::map(advert(outcome(odds)));
        EXPECT_EQ(std::get<OutcomeAdvertUIModel>(page->offer).outcome.odds, text);
    }
}

TEST(AdvertsPresentationMapping, SelfPromotion_IdByKindAndProductIdByPosition) {
    struct Row {
        AdvertOffer offer;
        int position;
        std::int64_t id;
        std::string productId;
    };
    // The id follows the kind of offer: 3 for an outcome, 4 for an action, 7 for a boosted odd.
    // The product id is the position plus one, so position 2 gives "promo_3". The title is the
    // advert's own text, even for an action without one.
    const std::vector<Row> rows{
        {outcome(2.5), 0, 3, "promo_1"},
        {AdvertActionDomainModel{}, 2, 4, "promo_3"},
        {boosted(1.8, 2.2), 6, 7, "promo_7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.productId);
        const auto page = AdvertsPresentationMapping::map(advert(row.offer));
        EXPECT_EQ(AdvertTrackingSelfPromotionModel::make(*page, row.position),
                  (AdvertTrackingSelfPromotionModel{row.id, "Le choc du week-end", row.productId}));
    }
}

TEST(AdvertsPresentationMapping, Equality_SeesOneChangedSelection) {
    const std::vector<AdvertUIModel> before{*AdvertsPresentationMapping::map(advert(outcome(2.5))),
                                            *AdvertsPresentationMapping::map(advert(boosted(1.8, 2.2)))};
    auto after = before;
    EXPECT_EQ(before, after);
    std::get<OutcomeAdvertUIModel>(after[0].offer).outcome.isSelected = true;
    EXPECT_NE(before, after);
    // Undoes the first change, so that the next inequality rests on the offers count alone, 4
    // instead of the 3 that boosted() gives.
    after = before;
    std::get<BoostedOddAdvertUIModel>(after[1].offer).trackingData.offersCount = 4;
    EXPECT_NE(before, after);
}

}  // namespace
}  // namespace quorva::test
