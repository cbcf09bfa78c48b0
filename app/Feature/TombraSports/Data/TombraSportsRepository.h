/*
 * Declares the grid repository that joins the offer and results databases behind one protocol.
 * Callers either name the status they want or let getGridStatus find it from the grid's number.
 * The object caches nothing: each call queries the data sources again, so a grid's status can
 * change between two calls as time passes or the databases are updated.
 */
#pragma once

#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSourceProtocol.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSourceProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "platform/core/Clock.h"

#include <memory>

namespace quorva {

// Every "now" here is the device's time shifted by the server's time delta (none known: the
// device's time).
class TombraSportsRepository final : public TombraSportsRepositoryProtocol {
public:
    TombraSportsRepository(std::shared_ptr<TombraSportsOfferDataSourceProtocol> offerDataSource,
                           std::shared_ptr<TombraSportsResultDataSourceProtocol> resultDataSource,
                           std::shared_ptr<const ServerCorrectedTimeProtocol> serverDateRepository,
                           std::shared_ptr<const platform::ClockProtocol> clock);

    std::vector<TombraSportsGridDataModel> getGrids(const TombraSportsGridStatusRequest& status) override;
    // The given status selects the database and isn't checked against the grid's real one; use the
    // overload without a status when it isn't known.
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne,
                                                     const TombraSportsGridStatusRequest& status) override;
    // Works on a copy and reads no database, so it can also be used on a grid and results obtained
    // elsewhere. The map is keyed by market id.
    TombraSportsGridDataModel merge(
        const TombraSportsGridDataModel& grid,
        const std::map<std::int64_t, TombraSportsMarketResultDataModel>& marketResults) const override;
    // None when the grid is in neither database.
    std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t numtirInterne) override;
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) override;
    std::vector<TombraSportsTypeDataModel> getTypes() override;
    platform::Result<std::vector<std::int64_t>, DBError> getResultedGridNumtirs(
        const std::vector<std::int64_t>& numtirInternes) override;

private:
    // Computed afresh at each call, so a delta learned later takes effect at once.
    platform::Date serverNow() const;

    std::shared_ptr<TombraSportsOfferDataSourceProtocol> m_offerDataSource;
    std::shared_ptr<TombraSportsResultDataSourceProtocol> m_resultDataSource;
    // Read through knownTimeDelta, which doesn't make the caller wait for the server.
    std::shared_ptr<const ServerCorrectedTimeProtocol> m_serverDateRepository;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
