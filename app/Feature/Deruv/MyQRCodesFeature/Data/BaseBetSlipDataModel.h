/*
 * Holds the part of a stored slip that does not depend on the game: id, validity date, optional
 * code and optional picture bytes. The id and validity have no setter, while the code and picture
 * can be set after construction, or cleared with an empty optional. A concrete model passes all
 * four to the protected constructor and tells through kind() which model it is.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipKind.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorva {

// What every stored slip offers whatever its game; the code store reads and writes these.
class BaseBetSlipDataModel {
public:
    using ImageData = std::vector<std::uint8_t>;

    virtual ~BaseBetSlipDataModel() = default;

    const std::string& id() const { return m_id; }
    platform::Date validityDate() const { return m_validityDate; }
    const std::optional<std::string>& serviceCartUId() const { return m_serviceCartUId; }
    void setServiceCartUId(std::optional<std::string> uid) { m_serviceCartUId = std::move(uid); }
    const std::optional<ImageData>& qrCodeImageData() const { return m_qrCodeImageData; }
    void setQrCodeImageData(std::optional<ImageData> data) { m_qrCodeImageData = std::move(data); }
    virtual BetSlipDataKind kind() const = 0;

protected:
    BaseBetSlipDataModel(std::string id, platform::Date validityDate, std::optional<std::string> serviceCartUId,
                         std::optional<ImageData> qrCodeImageData)
        : m_id(std::move(id)),
          m_validityDate(validityDate),
          m_serviceCartUId(std::move(serviceCartUId)),
          m_qrCodeImageData(std::move(qrCodeImageData)) {}
    // Protected because copying through base references would replace the id and validity but
    // leave the bets of the derived slip untouched; the derived models themselves stay copyable.
    BaseBetSlipDataModel(const BaseBetSlipDataModel&) = default;
    BaseBetSlipDataModel& operator=(const BaseBetSlipDataModel&) = default;

private:
    std::string m_id;
    platform::Date m_validityDate;
    std::optional<std::string> m_serviceCartUId;
    std::optional<ImageData> m_qrCodeImageData;
};

// Kind, id, validity and code, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const BaseBetSlipDataModel& betSlip);

}  // namespace quorva
