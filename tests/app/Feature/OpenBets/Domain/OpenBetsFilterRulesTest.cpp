// The open bets' filter rules over one small offer: football (the top-football group, Ligue 1,
// Premier League), tennis (Roland-Garros), and the favourites (Ligue 1 and Roland-Garros).
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The favourites are an entry of the same map as the sports, under an id of their own, so rules
// that go through all sports have to tell this key apart.
constexpr std::int64_t kFavorites = 0;
constexpr std::int64_t kFootball = 100;
constexpr std::int64_t kTennis = 200;
// A group is one competition id that holds several numbers; the others hold one.
const CompetitionId kTopFoot = TopFootCompetitionId{{241, 243}};
const CompetitionId kLigue1 = ActualCompetitionId{4};
const CompetitionId kPremierLeague = ActualCompetitionId{5};
const CompetitionId kRolandGarros = ActualCompetitionId{7};

CompetDomainModel compet(CompetitionId id, const std::string& name, std::int64_t sportId, std::int64_t order = 0) {
    return {std::move(id), name, order, "fr", {sportId, "Sport " + std::to_string(sportId), "S"}, false};
}

// The favourites come first when present, so football is at index 1 with them and at 0 without.
// Tests that edit the offer by index depend on this.
std::vector<SportCompetDomainModel> offer(bool withFavorites = true) {
    std::vector<SportCompetDomainModel> sports;
    if (withFavorites) {
        sports.push_back({kFavorites, "Mes compétitions", "Mes compétitions",
                          {compet(kLigue1, "Ligue 1", kFootball), compet(kRolandGarros, "Roland-Garros", kTennis)}});
    }
    // The offer's own order numbers (9, 3, 1) are not the filter's.
    sports.push_back({kFootball, "Football", "Foot",
                      {compet(kTopFoot, "Top européen", kFootball, 9), compet(kLigue1, "Ligue 1", kFootball, 3),
                       compet(kPremierLeague, "Premier League", kFootball, 1)}});
    sports.push_back({kTennis, "Tennis", "Tennis", {compet(kRolandGarros, "Roland-Garros", kTennis)}});
    return sports;
}

SportsCompetitionsFilters built() { return makeSportCompetitionFilters(offer(), std::nullopt); }

// Takes the filters by value, so the caller's stay unchanged and calls can be nested. It sets only
// the competition's own check: the sport's chip is not touched, so the result may need
// normalizeSportChecks. An id that is absent throws from at().
SportsCompetitionsFilters checking(SportsCompetitionsFilters filters, std::int64_t sportId, const CompetitionId& id) {
    filters.at(sportId).competitionFiltersById.at(id).isChecked = true;
    return filters;
}

// The ids come in the map's iteration order, and the expected lists with football before tennis
// rely on it.
std::vector<std::int64_t> sportsChecked(const SportsCompetitionsFilters& filters) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, entry] : filters) {
        if (entry.isSportFilterChecked) ids.push_back(id);
    }
    return ids;
}

// Compares ids without regard to their order or to repeats.
CompetitionIdSet asSet(const std::vector<CompetitionId>& ids) { return {ids.begin(), ids.end()}; }

TEST(OpenBetsFilterRulesTest, Build_KeepsOfferedChecksAndNumbersByPosition) {
    const auto first = built();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.at(kFavorites).sortOrder, 0);
    EXPECT_EQ(first.at(kTennis).sortOrder, 2);
    const auto& football = first.at(kFootball).competitionFiltersById;
    // By position the top-football group is 0 and Premier League 2; sorting by the offer's 9 and 1
    // would turn them round.
    EXPECT_EQ(football.at(kTopFoot).sortOrder, 0);
    EXPECT_EQ(football.at(kPremierLeague).sortOrder, 2);
    // Among the favourites a competition keeps its own sport.
    EXPECT_EQ(first.at(kFavorites).competitionFiltersById.at(kRolandGarros).sportId, kTennis);

    // One check of each kind is set: a competition, a sport's chip and a sport's all-competitions
    // choice.
    auto previous = checking(first, kFootball, kPremierLeague);
    previous.at(kFootball).isSportFilterChecked = true;
    previous.at(kTennis).isAllCompetitionChecked = true;
    // Premier League leaves the offer, then comes back.
    auto without = offer();
    // Index 1 is football, as the favourites are at 0, and Premier League is its last competition.
    without[1].competitions.pop_back();
    const auto second = makeSportCompetitionFilters(without, previous);
    EXPECT_TRUE(second.at(kFootball).isSportFilterChecked);
    EXPECT_TRUE(second.at(kTennis).isAllCompetitionChecked);
    EXPECT_FALSE(second.at(kFootball).competitionFiltersById.count(kPremierLeague));
    // Built from the second filters, which no longer know Premier League, so its old check cannot
    // come back with it.
    const auto third = makeSportCompetitionFilters(offer(), second);
    EXPECT_FALSE(third.at(kFootball).competitionFiltersById.at(kPremierLeague).isChecked);

    // An empty offer gives empty filters whatever was checked before, and the absence of filters
    // stays an absence.
    EXPECT_TRUE(makeSportCompetitionFilters({}, previous).empty());
    EXPECT_EQ(normalizeSportChecks(std::nullopt), std::nullopt);
}

TEST(OpenBetsFilterRulesTest, Normalise_SelectsASportExactlyWhenSomethingOfItIs) {
    struct Row {
        const char* name;
        SportsCompetitionsFilters filters;
        std::vector<std::int64_t> selected;
    };
    // Tennis has its chip on, but neither a checked competition nor the all-competitions choice to
    // justify it.
    auto emptySport = built();
    emptySport.at(kTennis).isSportFilterChecked = true;
    // Ligue 1 is checked among the favourites only, while tennis is selected and has its own
    // reason to stay so.
    auto favoriteWithOtherSport = checking(built(), kFavorites, kLigue1);
    favoriteWithOtherSport.at(kTennis).isSportFilterChecked = true;
    favoriteWithOtherSport.at(kTennis).isAllCompetitionChecked = true;
    // No single favourite is checked here; the choice of all of them has to reach football through
    // Ligue 1 and tennis through Roland-Garros.
    auto allFavorites = built();
    allFavorites.at(kFavorites).isAllCompetitionChecked = true;
    const std::vector<Row> rows{
        {"nothing checked", built(), {}},
        {"a checked competition selects its sport", checking(built(), kFootball, kLigue1), {kFootball}},
        {"a favourite selects its sport when no sport is", checking(built(), kFavorites, kLigue1), {kFootball}},
        // Football is hidden while tennis is selected: its favourite does not count.
        {"a favourite of a hidden sport does not", favoriteWithOtherSport, {kTennis}},
        {"a selected sport with nothing selected is cleared", emptySport, {}},
        {"every favourite selects every sport", allFavorites, {kFootball, kTennis}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The function takes and returns an optional; filters that are given come back as filters,
        // so the dereference holds.
        const auto normalized = *normalizeSportChecks(row.filters);
        EXPECT_EQ(sportsChecked(normalized), row.selected);
        // The favourites entry is never a chip.
        EXPECT_FALSE(normalized.at(kFavorites).isSportFilterChecked);
    }
}

TEST(OpenBetsFilterRulesTest, SportBar_SelectsDeselectsAndClears) {
    // An unselected chip: the whole sport, its earlier competitions kept.
    const auto withLigue1 = checking(built(), kFootball, kLigue1);
    auto selected = selectSportFilter(kFootball, withLigue1);
    EXPECT_TRUE(selected.at(kFootball).isSportFilterChecked);
    EXPECT_TRUE(selected.at(kFootball).isAllCompetitionChecked);
    EXPECT_TRUE(selected.at(kFootball).competitionFiltersById.at(kLigue1).isChecked);
    // The whole sport goes into the query as id 100, and Ligue 1's kept check adds no competition
    // id of its own.
    EXPECT_EQ(makeEventQuery(selected), (OpenBetsEventQuery{{kFootball}, {}}));

    // The selected chip again: the sport and its favourites cleared, tennis's favourite kept.
    auto both = checking(checking(selected, kFavorites, kLigue1), kFavorites, kRolandGarros);
    // Favourites are sorted out by the sport each competition carries: Ligue 1 belongs to football
    // and is unchecked, Roland-Garros belongs to tennis and stays.
    const auto deselected = selectSportFilter(kFootball, both);
    EXPECT_EQ(deselected.at(kFootball), both.at(kFootball).cleared());
    EXPECT_FALSE(deselected.at(kFavorites).competitionFiltersById.at(kLigue1).isChecked);
    EXPECT_TRUE(deselected.at(kFavorites).competitionFiltersById.at(kRolandGarros).isChecked);

    // All sports: the selected sports and the favourites cleared, other checks left.
    auto mixed = checking(selected, kTennis, kRolandGarros);
    mixed.at(kFavorites).isAllCompetitionChecked = true;
    const auto all = selectAllSports(mixed);
    EXPECT_EQ(all.at(kFootball), mixed.at(kFootball).cleared());
    EXPECT_EQ(all.at(kFavorites), mixed.at(kFavorites).cleared());
    EXPECT_TRUE(all.at(kTennis).competitionFiltersById.at(kRolandGarros).isChecked);

    // A sport the filter does not have changes nothing.
    EXPECT_EQ(selectSportFilter(999, withLigue1), withLigue1);
}

TEST(OpenBetsFilterRulesTest, FilterScreen_AppliesSelectionsAndResets) {
    // Starts with football's chip on and all its competitions chosen, the state after a tap in the
    // sport bar.
    auto filters = *normalizeSportChecks(selectSportFilter(kFootball, built()));
    // A competition chosen: the section's all-competitions choice goes, the same competition is
    // chosen in every section without it.
    const auto chosen = selectCompetition(filters, kLigue1, kFootball);
    EXPECT_FALSE(chosen.at(kFootball).isAllCompetitionChecked);
    EXPECT_TRUE(chosen.at(kFootball).competitionFiltersById.at(kLigue1).isChecked);
    EXPECT_TRUE(chosen.at(kFavorites).competitionFiltersById.at(kLigue1).isChecked);
    // The query goes from the whole sport to one competition: no sport id is left, or it would
    // bring in all of football again. Ligue 1 is checked in two sections, and the set counts it
    // once.
    EXPECT_EQ(asSet(makeEventQuery(chosen).competitionIds), asSet({kLigue1}));
    EXPECT_TRUE(makeEventQuery(chosen).sportIds.empty());

    // Deselected: unchecked everywhere.
    const auto dropped = deselectCompetition(chosen, kLigue1);
    // The call names no section, because the choice was spread over football and the favourites
    // alike.
    EXPECT_TRUE(checkedCompetitionIds(dropped).empty());

    // The all-competitions row toggles, clearing the sport's single choices.
    const auto all = toggleAllCompetitions(chosen, kFootball);
    EXPECT_TRUE(all.at(kFootball).isAllCompetitionChecked);
    // The row and the single choices exclude each other: taking all competitions drops Ligue 1's
    // own check in that sport.
    EXPECT_FALSE(all.at(kFootball).competitionFiltersById.at(kLigue1).isChecked);
    EXPECT_FALSE(toggleAllCompetitions(all, kFootball).at(kFootball).isAllCompetitionChecked);
    EXPECT_EQ(toggleAllCompetitions(all, 999), all);

    // Reset with football in the bar: football and the favourites take every competition.
    const auto reset = resetFilters(chosen);
    // The chosen filters still have football's chip on, so the reset widens the choice to all of
    // football and does not empty it. Tennis has no chip and gets nothing.
    EXPECT_TRUE(reset.at(kFootball).isAllCompetitionChecked);
    EXPECT_TRUE(reset.at(kFavorites).isAllCompetitionChecked);
    EXPECT_FALSE(reset.at(kTennis).isAllCompetitionChecked);
    EXPECT_TRUE(checkedCompetitionIds(reset).empty());
    // With no sport in the bar it clears everything.
    const auto cleared = resetFilters(checking(built(), kTennis, kRolandGarros));
    EXPECT_TRUE(sportsWithAllCompetitionsChecked(cleared).empty());
    EXPECT_TRUE(checkedCompetitionIds(cleared).empty());
}

TEST(OpenBetsFilterRulesTest, Counter_CountsDistinctIds) {
    struct Row {
        const char* name;
        SportsCompetitionsFilters filters;
        std::int64_t count;
    };
    // Football offers the group, Ligue 1 and Premier League, so choosing all of them counts 3.
    auto allFootball = built();
    allFootball.at(kFootball).isAllCompetitionChecked = true;
    // A member of the top-football group offered on its own too.
    const CompetitionId kMember = ActualCompetitionId{241};
    auto sports = offer(false);
    // Built without favourites, so football is at index 0. Competition 241 now appears twice:
    // inside the group's {241, 243} and on its own.
    sports[0].competitions.push_back(compet(kMember, "Bundesliga", kFootball));
    const auto withMember = makeSportCompetitionFilters(sports, std::nullopt);
    const std::vector<Row> rows{
        {"nothing", built(), 0},
        {"the same competition in its sport and the favourites", checking(checking(built(), kFootball, kLigue1), kFavorites, kLigue1), 1},
        {"the top-football group is one", checking(built(), kFootball, kTopFoot), 1},
        {"the group and one of its members are two", checking(checking(withMember, kFootball, kTopFoot), kFootball, kMember), 2},
        {"a sport with all its competitions", allFootball, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The count is of distinct ids: Ligue 1 checked in two sections is 1, a group is 1 however
        // many numbers it holds, and the group beside its member 241 is 2.
        EXPECT_EQ(selectedCompetitionsCount(row.filters), row.count);
    }
}

TEST(OpenBetsFilterRulesTest, Query_FavouritesNeverAddASportAndIdsKeepTheirKind) {
    auto favorites = built();
    favorites.at(kFavorites).isAllCompetitionChecked = true;
    // Choosing all favourites is spelled out as their two competitions. Sending their sports
    // instead would ask for all of football and tennis.
    const auto query = makeEventQuery(favorites);
    EXPECT_TRUE(query.sportIds.empty());
    EXPECT_EQ(asSet(query.competitionIds), asSet({kLigue1, kRolandGarros}));
    // An actual id n and a group holding only n are different keys.
    CompetitionIdSet ids{ActualCompetitionId{241}, TopFootCompetitionId{{241}}};
    EXPECT_EQ(ids.size(), 2u);
    // The text names the kind before the numbers, so a group and a single competition cannot read
    // the same.
    EXPECT_EQ(competitionIdText(kTopFoot), "topFoot(241,243)");
    EXPECT_EQ(competitionIdText(kLigue1), "actual(4)");
    // With tennis selected, football is left out of the visible sections, but the favourites stay
    // although their own chip is never on.
    EXPECT_TRUE(visibleSportFilters(selectSportFilter(kTennis, built()), false).count(kFavorites));
    EXPECT_FALSE(visibleSportFilters(selectSportFilter(kTennis, built()), false).count(kFootball));
}

}  // namespace
}  // namespace quorva::test
