#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/BetSlipDataMatrixError.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrix.h"
#include "app/Utils/Consent/PrivacyDomainModels.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsEventDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Utils/Consent/PrivacyDomainModels.h"
#include "platform/core/Result.h"
#include "platform/time/TimeZone.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// Builds the point-of-sale payload of a slip and the body that carries it to the remote cart
// service. Day count and time of the payload are those of Central European Time, read from
// the time-zone database (Europe/Paris rules), never from the machine's zone; when that zone
// cannot be loaded nothing is built. Immutable: may be shared between threads.
class BetSlipDataMatrixMapping {
public:
    using PayloadResult = platform::Result<std::string, BetSlipDataMatrixError>;
    using BodyResult = platform::Result<DataMatrix, BetSlipDataMatrixError>;
    using ZoneResult = platform::Result<std::shared_ptr<const platform::TimeZone>, platform::TimeZoneError>;
    using DeviceProvider = std::function<DataMatrixDevice()>;

    static constexpr const char* kTimeZoneName = "Europe/Paris";

    // The Central European zone of the system database, loaded once for the process.
    static const ZoneResult& centralEuropeanZone();

    explicit BetSlipDataMatrixMapping(DeviceProvider device);
    BetSlipDataMatrixMapping(ZoneResult zone, DeviceProvider device);

    // "2;KRX;WYB;<days>,<HHmm>;<type>;" for a slip valid until `validityDate`.
    PayloadResult getHead(platform::Date validityDate, std::int64_t typeCode) const;

    PayloadResult getDatamatrixString(const OddsBettingBetSlipDomainModel& betSlip) const;
    static std::string getBetsString(const OddsBettingBetSlipDomainModel& betSlip);
    PayloadResult getDatamatrixString(const BoostedOddsBetSlipDomainModel& betSlip) const;
    // The pool-game payload of the lines played on a grid, valid until `validityDate`.
    PayloadResult getDatamatrixString(platform::Date validityDate, const TombraSportsGridDataModel& grid,
                                      const std::vector<TombraSportsBetDataModel>& lines) const;
    // The same payload for a shown pool-game slip: its lines on its draw's grid.
    PayloadResult getDatamatrixString(const TombraSportsBetSlipDomainModel& betSlip) const;
    // One digit per match: the sum of 2^(position-1) over the picked outcomes, 0 when the match
    // has no pick or was cancelled.
    using LinePicks = std::map<std::int64_t, TombraSportsEventBet>;
    static platform::Result<std::int64_t, BetSlipDataMatrixError> getOutcomesCode(const LinePicks& line,
                                                                                  const TombraSportsEventDataModel& event);

    BodyResult getDataMatrix(const OddsBettingBetSlipDomainModel& betSlip) const;
    BodyResult getDataMatrix(const BoostedOddsBetSlipDomainModel& betSlip) const;
    BodyResult getDataMatrix(const TombraSportsBetSlipDomainModel& betSlip) const;
    static SportDetails getSportDetails(const CartBetDomainModel& bet, const OddsBettingBetSlipDomainModel& betSlip);
    // One played line with a match entry per grid event; fails on a pick the payload refuses.
    static platform::Result<SportDetails, BetSlipDataMatrixError> getSportDetails(
        const TombraSportsBetSlipBetDomainModel& tombraSportsBet, const TombraSportsGridDomainModel& grid);
    static std::string getMultipleType(const OddsBettingBetSlipDomainModel& betSlip);

    static RGPDConsents rgpdConsents(const PrivacyOptins& consents);

private:
    ZoneResult m_zone;
    DeviceProvider m_device;
};

}  // namespace quorva
