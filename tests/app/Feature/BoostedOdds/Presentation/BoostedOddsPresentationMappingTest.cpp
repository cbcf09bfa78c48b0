/*
 * Checks how a boosted odd of the offer becomes the rows of the screen: price texts, header,
 * lines, footer, separator and the tracking values the footer carries. One sample offer feeds the
 * tests, varied by its sport and competition references and its selection. The last test passes
 * mapped rows to the sectioned diff, because the mapping also decides how little of the list moves
 * when a selection changes.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"

#include "app/Utils/Resources/R.h"
#include "platform/diff/SectionedListDiff.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Names stay "Football" and "Ligue 1" even when a test passes 0 for the references, so the
// multi-sport texts can only come from the references.
BoostedOddsOfferDomainModel offer(std::int64_t sportRef, std::int64_t compRef) {
    BoostedOddsOfferDomainModel model;
    model.marketBonusId = 42;
    model.sportRef = sportRef;
    model.sport = "Football";
    model.compRef = compRef;
    model.comp = "Ligue 1";
    model.compFlag = "FR";
    model.coteBefore = 3.8;
    model.coteAfter = 4.5;
    model.bonusPer = 18;
    model.indexList = 7;
    model.boostedOddsMarketTypeLabel = "Combiné";
    model.offers = {{1.5, "Paris - Lyon", "Paris", 0, sportRef}, {2.0, "Lille - Nice", "Nul", 1, sportRef}};
    return model;
}

TEST(BoostedOddsPresentationMappingTest, OddsText_WholeFromTenWithoutDecimals) {
    // Below ten two decimals are kept, so 9.0 gives "9,00". From ten on they go when they would be
    // zeros: 10.0004 rounds to "10" but 10.25 keeps "10,25".
    const std::pair<double, const char*> cases[] = {{12, "12"},     {1.5, "1,50"},    {10.25, "10,25"},
                                                    {1234, "1 234"}, {9.0, "9,00"}, {10.0004, "10"}};
    for (const auto& [odds, text] : cases) {
        SCOPED_TRACE(odds);
        EXPECT_EQ(BoostedOddsPresentationMapping::oddsText(odds), text);
    }
}

TEST(BoostedOddsPresentationMappingTest, Rows_HeaderLinesFooterSeparator) {
    const auto rows = BoostedOddsPresentationMapping::rows(offer(100, 5), false);
    // One header, two lines, one footer, one separator. The footer's row is thus the number of
    // lines plus one, here 3.
    ASSERT_EQ(rows.size(), 5u);
    const auto* header = rows[0].as<BoostedOddsOfferHeaderUIModel>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->sport, "Football");
    EXPECT_EQ(header->competition, "Ligue 1");
    EXPECT_EQ(header->sportId, 100);
    EXPECT_EQ(header->seeMore, std::nullopt);
    EXPECT_EQ(rows[1], BoostedOddsRow(BoostedOddsOfferBonusUIModel{42, "Paris - Lyon", "Paris", "1,50", 100}));
    const auto* footer = rows[3].as<BoostedOddsOfferFooterUIModel>();
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->coteBefore, "3,80");
    EXPECT_EQ(footer->coteAfter, "4,50");
    EXPECT_EQ(footer->bonusPercent, R::string::boostedOdds::boostedoddsFooterBonus(18));
    // The last value, 2, is the number of lines in the offer.
    EXPECT_EQ(footer->trackingData, (BoostedOddsTrackingData{"Football", "Ligue 1", "Combiné", 2}));
    EXPECT_EQ(rows[4], BoostedOddsRow(SeparatorUIModel{42}));
    EXPECT_EQ(BoostedOddsPresentationMapping::header(offer(100, 5), true).seeMore,
              R::string::boostedOdds::boostedoddsHeaderSeeAll());
}

TEST(BoostedOddsPresentationMappingTest, SeveralSportsOrCompetitions_ShowTheLocalizedTexts) {
    const auto multi = offer(0, 0);
    const auto header = BoostedOddsPresentationMapping::header(multi, false);
    EXPECT_EQ(header.sport, R::string::boostedOdds::boostedoddsHeaderMultisport());
    EXPECT_EQ(header.competition, R::string::boostedOdds::boostedoddsHeaderMulticompet());
    // The sport is tracked under a fixed key, while the competition is tracked with the localized
    // text shown on screen.
    EXPECT_EQ(BoostedOddsPresentationMapping::trackingData(multi),
              (BoostedOddsTrackingData{"multi_sports", R::string::boostedOdds::boostedoddsHeaderMulticompet(), "Combiné", 2}));
}

TEST(BoostedOddsPresentationMappingTest, ChangedSelection_IsOneUpdateAtTheFooter) {
    auto before = offer(100, 5);
    auto after = before;
    after.isSelected = true;
    const std::vector<BoostedOddsSection> old{{{42}, BoostedOddsPresentationMapping::rows(before, false)}};
    const std::vector<BoostedOddsSection> now{{{42}, BoostedOddsPresentationMapping::rows(after, false)}};
    const auto diff = diffSections(old, now);
    // Section 0, row 3. The footer must keep its identity when its selection changes; otherwise
    // the diff would report a deletion and an insertion, and the row would be rebuilt instead of
    // refreshed.
    EXPECT_EQ(diff.reloadedRows, (std::vector<platform::DiffIndexPath>{{0, 3}}));
    EXPECT_TRUE(diff.insertedRows.empty());
    EXPECT_TRUE(diff.deletedRows.empty());
    EXPECT_TRUE(diff.movedRows.empty());
    EXPECT_FALSE(diff.sections.hasChanges());
}

}  // namespace
}  // namespace quorva::test
