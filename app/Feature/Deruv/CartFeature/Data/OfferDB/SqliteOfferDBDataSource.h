#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferDBDataSource.h"

namespace quorva {

// The cart's offer reads on the offer database. Every identifier is bound, one placeholder each.
class SqliteOfferDBDataSource final : public OfferDBDataSource {
public:
    explicit SqliteOfferDBDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<ButtonDataModel>, DBError> buttons(const std::vector<std::string>& identifiers) override;
    platform::Result<std::vector<MarketDataModel>, DBError> markets(const std::vector<std::int64_t>& identifiers) override;
    platform::Result<std::vector<Offer1N2DataModel>, DBError> offers1N2(
        const std::vector<std::int64_t>& identifiers) override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
