/*
 * Passes the match screen's favourite market types between the repository and its callers,
 * reducing each stored entry to a domain model that holds the id alone. No copy is kept here, so
 * each read goes back to the repository.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeUseCaseProtocol.h"

#include <memory>

namespace quorva {

class FavoriteMarketTypeUseCase final : public FavoriteMarketTypeUseCaseProtocol {
public:
    explicit FavoriteMarketTypeUseCase(std::shared_ptr<FavoriteMarketTypeRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    std::vector<FavoriteMarketTypeDomainModel> getFavoriteMarketTypes() override {
        std::vector<FavoriteMarketTypeDomainModel> marketTypes;
        for (const auto& marketType : m_repository->getFavoriteMarketTypes()) marketTypes.push_back({marketType.id});
        return marketTypes;
    }

    // `isFavorite` is the state wanted, not the one before the tap: true adds the type, false
    // removes it.
    void toggleFavoriteMarketType(std::int64_t id, bool isFavorite) override {
        if (isFavorite) m_repository->addFavoriteMarketType(id);
        else m_repository->removeFavoriteMarketType(id);
    }

private:
    std::shared_ptr<FavoriteMarketTypeRepositoryProtocol> m_repository;
};

}  // namespace quorva
