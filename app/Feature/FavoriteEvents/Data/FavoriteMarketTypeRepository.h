/*
 * Declares the repository of starred market types, which owns the transactions while its data
 * source does the store steps.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSourceProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"

#include <memory>

namespace quorva {

class FavoriteMarketTypeRepository final : public FavoriteMarketTypeRepositoryProtocol {
public:
    // The data source is shared and must not be null, because reading and writing both use it
    // without a check.
    explicit FavoriteMarketTypeRepository(std::shared_ptr<FavoriteMarketTypeRealmDataSourceProtocol> realmDataSource)
        : m_realmDataSource(std::move(realmDataSource)) {}

    std::vector<FavoriteMarketTypeDataModel> getFavoriteMarketTypes() override;
    void addFavoriteMarketType(std::int64_t id) override;
    void removeFavoriteMarketType(std::int64_t id) override;

private:
    std::shared_ptr<FavoriteMarketTypeRealmDataSourceProtocol> m_realmDataSource;
};

}  // namespace quorva
