/*
 * Switches favourite market types on and off through the real repository and Realm data source,
 * then reads them back, and reads once more with the store's container taken away.
 */
#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeUseCase.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Types = std::vector<FavoriteMarketTypeDomainModel>;

TEST(FavoriteMarketTypeUseCase, Toggle_OneRecordPerTypeInStoreOrder) {
    RealmTestEnvironment environment;
    FavoriteMarketTypeUseCase useCase(
        std::make_shared<FavoriteMarketTypeRepository>(std::make_shared<FavoriteMarketTypeRealmDataSource>()));
    EXPECT_EQ(useCase.getFavoriteMarketTypes(), Types{});
    // Type 4 is switched on twice, 9 off without being stored, and 2 on then off, which leaves 4
    // and 7.
    for (const auto& [id, isFavorite] : std::vector<std::pair<std::int64_t, bool>>{
             {4, true}, {2, true}, {4, true}, {9, false}, {7, true}, {2, false}}) {
        useCase.toggleFavoriteMarketType(id, isFavorite);
    }
    EXPECT_EQ(useCase.getFavoriteMarketTypes(), (Types{{4}, {7}}));

    // Reopening makes the missing container take effect, so the two records can no longer be read.
    environment.containerAvailable = false;
    environment.reopen();
    EXPECT_EQ(useCase.getFavoriteMarketTypes(), Types{});
}

}  // namespace
}  // namespace quorva::test
