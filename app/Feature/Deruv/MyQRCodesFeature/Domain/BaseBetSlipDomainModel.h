#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipKind.h"
#include "platform/core/Clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorva {

// What every validated slip offers whatever its game. Slips are shared objects: the code
// generation writes the image and the remote identifier into the very object it was given.
class BaseBetSlipDomainModel {
public:
    using ImageData = std::vector<std::uint8_t>;

    virtual ~BaseBetSlipDomainModel() = default;

    const std::string& id() const { return m_id; }
    platform::Date validityDate() const { return m_validityDate; }
    const std::optional<ImageData>& qrCodeImageData() const { return m_qrCodeImageData; }
    void setQrCodeImageData(std::optional<ImageData> data) { m_qrCodeImageData = std::move(data); }
    const std::optional<std::string>& serviceCartUId() const { return m_serviceCartUId; }
    void setServiceCartUId(std::optional<std::string> uid) { m_serviceCartUId = std::move(uid); }
    platform::Date creationDate() const { return m_creationDate; }
    // The total amount staked on the slip.
    virtual std::int64_t totalStake() const = 0;
    virtual BetSlipDomainKind kind() const = 0;
    // The bet-type label of the slip's hits: "simple", "combine", "multiple", "cotes_boostees",
    // or a pool game's own label.
    std::string trackingBetType() const;
    std::size_t betsCount() const;

protected:
    BaseBetSlipDomainModel(std::string id, platform::Date validityDate, std::optional<ImageData> qrCodeImageData,
                           std::optional<std::string> serviceCartUId, platform::Date creationDate)
        : m_id(std::move(id)),
          m_validityDate(validityDate),
          m_qrCodeImageData(std::move(qrCodeImageData)),
          m_serviceCartUId(std::move(serviceCartUId)),
          m_creationDate(creationDate) {}
    BaseBetSlipDomainModel(const BaseBetSlipDomainModel&) = default;
    BaseBetSlipDomainModel& operator=(const BaseBetSlipDomainModel&) = default;

private:
    std::string m_id;
    platform::Date m_validityDate;
    std::optional<ImageData> m_qrCodeImageData;
    std::optional<std::string> m_serviceCartUId;
    platform::Date m_creationDate;
};

// Kind, id, validity, bets and stake, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const BaseBetSlipDomainModel& betSlip);

}  // namespace quorva
