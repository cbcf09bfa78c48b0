#pragma once

#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSourceProtocol.h"
#include "app/Feature/SplashScreen/Domain/BoostedOddsRepositoryProtocol.h"

#include <memory>
#include <optional>

namespace quorva {

// The boosted odds of the offer and their sports, kept in memory (a shared instance) from the
// first successful read until the offer refresh clears them. A failed read is not kept.
class BoostedOddsRepository final : public BoostedOddsRepositoryProtocol {
public:
    explicit BoostedOddsRepository(std::shared_ptr<BoostedOddsDataSourceProtocol> offerDataSource);

    std::vector<BoostedOddsOfferDataModel> getBoostedOdds() override;
    std::optional<BoostedOddsOfferDataModel> getBoostedOdds(std::int64_t marketBonusId) override;
    std::vector<EventSportDataModel> getBoostedOddsSports() override;
    void clearCaches() override;

private:
    std::shared_ptr<BoostedOddsDataSourceProtocol> m_offerDataSource;
    std::optional<std::vector<BoostedOddsOfferDataModel>> m_boostedOdds;
    std::optional<std::vector<EventSportDataModel>> m_boostedOddsSports;
};

}  // namespace quorva
