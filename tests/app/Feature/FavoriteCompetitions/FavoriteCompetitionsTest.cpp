// Favourite competitions in the object store: the switch rules and what reads give back.
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepository.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace quorva::test {
namespace {

// The fields are in the argument order of toggleFavoriteCompetition.
struct Toggle {
    bool isFavorite;
    std::int64_t compId;
    bool isTopFoot;
};

using Stored = std::vector<std::pair<FavoriteCompetitionType, std::optional<std::int64_t>>>;

class FavoriteCompetitionsTest : public ::testing::Test {
protected:
    // Reads through the repository, so records whose type it does not know are already left out.
    // The id is optional because the top-football entry has none.
    Stored stored() {
        Stored result;
        for (const auto& c : m_repository->getFavoriteCompetitions()) result.emplace_back(c.type, c.compId);
        return result;
    }

    // Declared first so that the store environment exists before the objects that use it and is
    // destroyed after them.
    RealmTestEnvironment m_environment;
    std::shared_ptr<FavoriteCompetitionsRealmDataSource> m_dataSource =
        std::make_shared<FavoriteCompetitionsRealmDataSource>();
    std::shared_ptr<FavoriteCompetitionsRepository> m_repository =
        std::make_shared<FavoriteCompetitionsRepository>(m_dataSource);
    FavoriteCompetitionsUseCase m_useCase{m_repository};
};

TEST_F(FavoriteCompetitionsTest, Toggle_AddsAndRemovesEveryMatch) {
    using T = FavoriteCompetitionType;
    struct Case {
        const char* name;
        std::vector<Toggle> toggles;
        Stored expected;  // in store order
    };
    // In the repeated addition, 5, 5 and 7 go in and a single removal of 5 leaves just 7, so no
    // duplicate may survive. In the top-football case the final removal carries id 5, but its flag
    // decides: the top-football entry goes and competition 5 stays.
    const std::vector<Case> cases{
        {"AddsInOrder_TopFootWithoutId", {{true, 5, false}, {true, 99, true}, {true, 7, false}},
         {{T::actual, 5}, {T::topFoot, std::nullopt}, {T::actual, 7}}},
        {"RemovingAMissingOneChangesNothing", {{true, 5, false}, {false, 6, false}}, {{T::actual, 5}}},
        {"ARepeatedAdditionGoesWithOneRemoval", {{true, 5, false}, {true, 5, false}, {true, 7, false}, {false, 5, false}},
         {{T::actual, 7}}},
        {"RemovingTopFootLeavesTheRealOnes", {{true, 0, true}, {true, 5, false}, {true, 0, true}, {false, 5, true}},
         {{T::actual, 5}}},
        // The top-football entry is no competition: removing a real id never touches it.
        {"RemovingARealIdLeavesTopFoot", {{true, 0, true}, {false, -1, false}}, {{T::topFoot, std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_environment.reopen();
        // The cases share one fixture, so records of the previous case have to be cleared or they
        // would appear in the next comparison. The template keyword is needed because the type of
        // realm depends on the generic lambda.
        ASSERT_TRUE(RealmDB::write([](auto& realm) { realm.template removeAll<FavoriteCompetitionRealmModel>(); })
                        .isSuccess());
        // The first argument is the wanted state, not a flip: true adds and false removes.
        for (const auto& toggle : c.toggles) m_useCase.toggleFavoriteCompetition(toggle.isFavorite, toggle.compId, toggle.isTopFoot);
        EXPECT_EQ(stored(), c.expected);
    }
}

TEST_F(FavoriteCompetitionsTest, Reads_TypesIdsAndCreationDates) {
    m_useCase.toggleFavoriteCompetition(true, 5, false);
    // With the top-football flag set the id is ignored, which is why 8 is not a favourite below.
    m_useCase.toggleFavoriteCompetition(true, 8, true);
    // A record of a type this version does not know is left out of the list, but still counts
    // for its competition id.
    ASSERT_TRUE(RealmDB::write([](auto& realm) { realm.add(FavoriteCompetitionRealmModel(7, 9)); }).isSuccess());
    const auto competitions = m_repository->getFavoriteCompetitions();
    ASSERT_EQ(competitions.size(), 2u);
    // Not strictly less, since both additions can fall on the same clock tick.
    EXPECT_LE(competitions[0].creationDate, competitions[1].creationDate);
    EXPECT_TRUE(m_repository->isFavoriteCompetition(5));
    EXPECT_TRUE(m_repository->isFavoriteCompetition(9));
    EXPECT_FALSE(m_repository->isFavoriteCompetition(8));
    EXPECT_TRUE(m_repository->hasFavoriteCompetition(FavoriteCompetitionType::topFoot));
    // Takes out the top-football entry alone; competition 5 keeps the other type present.
    m_useCase.toggleFavoriteCompetition(false, 0, true);
    EXPECT_FALSE(m_repository->hasFavoriteCompetition(FavoriteCompetitionType::topFoot));
    EXPECT_TRUE(m_repository->hasFavoriteCompetition(FavoriteCompetitionType::actual));
}

TEST_F(FavoriteCompetitionsTest, WithoutStore_NothingIsFavorite) {
    // Stored while the store still works, so the empty reads below come from the missing store and
    // not from a lack of data.
    m_useCase.toggleFavoriteCompetition(true, 5, false);
    m_environment.containerAvailable = false;
    // Has to follow the flag, so that the next access asks for the container again and finds none.
    m_environment.reopen();
    // Without a store this addition must pass quietly, with no crash and nothing to read
    // afterwards.
    m_useCase.toggleFavoriteCompetition(true, 6, false);
    EXPECT_TRUE(m_repository->getFavoriteCompetitions().empty());
    EXPECT_FALSE(m_repository->isFavoriteCompetition(5));
    EXPECT_FALSE(m_repository->hasFavoriteCompetition(FavoriteCompetitionType::actual));
}

}  // namespace
}  // namespace quorva::test
