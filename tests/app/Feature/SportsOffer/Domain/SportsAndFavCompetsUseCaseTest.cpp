/*
 * Checks how the sports list is put together: a section of favourites when there are any, then the
 * sports in offer order, each with its competitions sorted and, for sport 100, a combined
 * top-football entry at the head. SportsStack wires the real use cases to fake stores; a test
 * changes the fakes first and then calls list(), which reads them at that moment. The fixture
 * inherits one such stack, while the table of cases without a top-football entry builds a new one
 * per case. The last test needs no stack, as it calls the sorting function on its own.
 */
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"

#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeFavoriteCompetitionsRepository.h"
#include "tests/Support/Fakes/FakeSportsOfferRepository.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::FakeFavoriteCompetitionsRepository;
using test::FakeSportsOfferRepository;
using Type = FavoriteCompetitionType;

// Football (100) with two top-football competitions, two competitions of order 0 and one of
// order 3; tennis; golf without competitions on offer.
std::vector<SportDataModel> offer() {
    // Competition fields are id, name, sport id, order and flag. Coupe stands before Amical here,
    // so a result with Amical first proves the sorting by name.
    return {{100,
             "Football",
             "FOOT",
             {{241, "Ligue 1", 100, 1, "fr"},
              {243, "Liga", 100, 3, "es"},
              {901, "Coupe", 100, 0, "fr"},
              {900, "Amical", 100, 0, "eu"}}},
            {600, "Tennis", "TEN", {{601, "ATP", 600, 1, "int"}}},
            {700, "Golf", "GOLF", {}}};
}

// A trailing star marks a favourite, as in "Ligue 1*", so one comparison of strings checks order
// and flag together.
std::vector<std::string> names(const std::vector<CompetDomainModel>& competitions) {
    std::vector<std::string> result;
    for (const auto& c : competitions) result.push_back(c.comp + (c.isFavorite ? "*" : ""));
    return result;
}

// The use cases over the offer above, the top-football group configured as 241, 243, 255.
struct SportsStack {
    // This body runs after the use cases below are built, which works because they read the stores
    // and the setting only when the list is asked for.
    SportsStack() {
        offerRepository->sports = offer();
        // The top-football entry takes its sport from this separate record, not from the sports
        // list; without the record there is no entry.
        offerRepository->sportRecords[100] = {100, "Football", "FOOT"};
        for (const auto& sport : offerRepository->sports) {
            // Five competitions land here. 255 is configured yet absent, so two of the three
            // configured ids are on offer.
            for (const auto& c : sport.competitions) offerRepository->competitionsOnOffer[c.id] = c;
        }
        configuration.setValue("topFootCompIds", "241,243,255");
    }

    std::vector<SportCompetDomainModel> list() { return useCase.getSportsAndFavCompets(); }

    // Members are built in this order, and the two use cases take the earlier ones as arguments,
    // so they have to stay last.
    test::InMemoryConfiguration configuration;
    std::shared_ptr<FakeSportsOfferRepository> offerRepository = std::make_shared<FakeSportsOfferRepository>();
    std::shared_ptr<FakeFavoriteCompetitionsRepository> favorites = std::make_shared<FakeFavoriteCompetitionsRepository>();
    std::shared_ptr<SportsTopFootUseCase> topFoot =
        std::make_shared<SportsTopFootUseCase>(offerRepository, configuration.configuration, favorites);
    SportsAndFavCompetsUseCase useCase{offerRepository, favorites, topFoot};
};

class SportsAndFavCompetsUseCaseTest : public ::testing::Test, protected SportsStack {};

// No favourite is stored, so there is no section 0 and football comes first. Its rows are the
// combined entry, then orders 1 (Ligue 1) and 3 (Liga), then the two of order 0 by name.
TEST_F(SportsAndFavCompetsUseCaseTest, NoFavourite_SportsInOfferOrder_TopFootFirst_OrderZeroLastByName) {
    const auto result = list();
    ASSERT_EQ(result.size(), 2u) << "golf has no competition on offer";
    EXPECT_EQ(result[0].id, 100);
    EXPECT_EQ(names(result[0].competitions),
              (std::vector<std::string>{R::string::sports::topEuropeanName(), "Ligue 1", "Liga", "Amical", "Coupe"}));
    const auto& entry = result[0].competitions[0];
    EXPECT_EQ(entry.id, CompetitionId(TopFootCompetitionId{{241, 243, 255}})) << "every configured id, 255 included";
    EXPECT_EQ(entry.compFlag, R::string::sports::topEuropeanFlag());
    EXPECT_EQ(entry.sport, (EventSportDomainModel{100, "Football", "FOOT"}));
    EXPECT_EQ(result[1].id, 600);
    EXPECT_EQ(offerRepository->topFootQueries.back(), (std::set<std::int64_t>{241, 243, 255}));
}

// By time the records are 999 (5), 241 (10), 601 (20) and 601 (30). The first is not on offer and
// the last repeats one already taken, which leaves Ligue 1 and ATP.
TEST_F(SportsAndFavCompetsUseCaseTest, Favourites_OldestFirst_FirstMatchWins_OnlyThoseOnOffer) {
    favorites->store(Type::actual, 601, 20);
    favorites->store(Type::actual, 241, 10);
    favorites->store(Type::actual, 999, 5);   // not on offer
    favorites->store(Type::actual, 601, 30);  // a second record of the same competition
    const auto result = list();
    ASSERT_EQ(result.size(), 3u);
    // Id 0 marks the favourites section; it has no sport of its own, so its title serves as the
    // short name too.
    EXPECT_EQ(result[0].id, 0);
    EXPECT_EQ(result[0].sport, R::string::favoriteCompetitions::myCompetitions());
    EXPECT_EQ(result[0].sportShortName, R::string::favoriteCompetitions::myCompetitions());
    EXPECT_EQ(names(result[0].competitions), (std::vector<std::string>{"Ligue 1*", "ATP*"}));
    EXPECT_EQ(result[0].competitions[1].sport.sportId, 600) << "each keeps its own sport";
    // A favourite is starred in its own sport as well, but keeps its usual place there.
    EXPECT_EQ(names(result[1].competitions),
              (std::vector<std::string>{R::string::sports::topEuropeanName(), "Ligue 1*", "Liga", "Amical", "Coupe"}));
    EXPECT_EQ(names(result[2].competitions), (std::vector<std::string>{"ATP*"}));
}

// The group is one favourite without a competition id. Its time 5 comes before ATP's 10, so it
// leads the section, and football opens with an equal entry.
TEST_F(SportsAndFavCompetsUseCaseTest, TopFootFavourite_SameEntryInItsSlotAndAtTheHeadOfFootball) {
    favorites->store(Type::actual, 601, 10);
    favorites->store(Type::topFoot, std::nullopt, 5);
    const auto result = list();
    ASSERT_EQ(result[0].competitions.size(), 2u);
    EXPECT_EQ(result[0].competitions[0], result[1].competitions[0]);
    EXPECT_TRUE(result[0].competitions[0].isFavorite);
    EXPECT_EQ(result[0].competitions[1].comp, "ATP");
}

// Each case takes away one thing the entry depends on. With "241,255" only 241 is on offer, and
// one competition is not enough for a group; "a,b" yields no id at all.
TEST_F(SportsAndFavCompetsUseCaseTest, TopFootEntry_WhenItCannotStand) {
    struct Case {
        const char* name;
        std::function<void(SportsStack&)> arrange;
    };
    const std::vector<Case> cases{
        {"one configured competition on offer", [](auto& t) { t.configuration.setValue("topFootCompIds", "241,255"); }},
        {"nothing configured", [](auto& t) { t.configuration.setValue("topFootCompIds", "a,b"); }},
        {"the top-football read fails", [](auto& t) { t.offerRepository->topFootError = DBError::query("locked"); }},
        {"no sport 100 record", [](auto& t) { t.offerRepository->sportRecords.clear(); }},
        {"the sport read fails", [](auto& t) { t.offerRepository->sportError = DBError::access(); }},
        {"sport 100 has no competition on offer",
         [](auto& t) {
             // Football goes, but its two configured competitions stay on offer under sport 600,
             // so the missing section alone has to keep the entry out.
             t.offerRepository->sports.erase(t.offerRepository->sports.begin());
             t.offerRepository->competitionsOnOffer[241] = {241, "Ligue 1", 600, 1, "fr"};
             t.offerRepository->competitionsOnOffer[243] = {243, "Liga", 600, 1, "es"};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stack per case, so an error or a removal does not carry over to the next one.
        SportsStack fixture;
        // With the group stored as a favourite, the entry could turn up in two places, among the
        // favourites or in football; the loop below searches every section.
        fixture.favorites->store(Type::topFoot, std::nullopt, 5);
        c.arrange(fixture);
        const auto result = fixture.list();
        ASSERT_FALSE(result.empty());
        EXPECT_EQ(result[0].id, 0) << "the favourite section stands even when empty";
        EXPECT_TRUE(result[0].competitions.empty());
        for (const auto& sport : result) {
            for (const auto& competition : sport.competitions) {
                EXPECT_FALSE(std::holds_alternative<TopFootCompetitionId>(competition.id)) << competition.comp;
            }
        }
    }
}

// A failed sports read empties the whole list: despite the stored favourite, not even section 0 is
// left.
TEST_F(SportsAndFavCompetsUseCaseTest, DatabaseError_EmptyList) {
    favorites->store(Type::actual, 241, 1);
    offerRepository->sportsError = DBError::query("no such table: sports");
    EXPECT_TRUE(list().empty());
}

TEST(SportsAndFavCompetsSortTest, SortedCompetitions_OrderedFirstThenOrderZeroByScalarValue) {
    // The order doubles as the id, as the results are compared by name only.
    const auto competition = [](std::string name, std::int64_t order) {
        return CompetDomainModel{ActualCompetitionId{order}, std::move(name), order, "", {}, false};
    };
    struct Case {
        const char* name;
        std::vector<CompetDomainModel> input;
        std::vector<std::string> expected;
    };
    // Order 0 goes last, so 3, 0, 1 comes out as 1, 3, 0. Equal non-zero orders keep their input
    // order instead of falling back to the name. Among order 0 the character values decide: "Z"
    // (0x5A) precedes "a" (0x61), and the accented capital lies beyond ASCII, so it ends the list.
    const std::vector<Case> cases{
        {"orders 3, 0, 1", {competition("C", 3), competition("Z", 0), competition("A", 1)}, {"A", "C", "Z"}},
        {"equal orders keep their order", {competition("B", 2), competition("A", 2)}, {"B", "A"}},
        {"all order 0, no locale nor case folding",
         {competition("\xC3\x89ire", 0), competition("alpha", 0), competition("Zulu", 0), competition("Beta", 0)},
         {"Beta", "Zulu", "alpha", "\xC3\x89ire"}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(SportsAndFavCompetsUseCase::sortedCompetitions(c.input)), c.expected);
    }
}

}  // namespace
}  // namespace quorva
