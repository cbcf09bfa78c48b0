#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One code of the codes page: the slip and the code image the service answered, if any yet.
struct QRCodePageItemUIModel {
    std::string betSlipId;
    std::optional<std::vector<std::uint8_t>> image;
    bool operator==(const QRCodePageItemUIModel&) const = default;
};

class MyQRCodesPageViewProtocol {
public:
    virtual ~MyQRCodesPageViewProtocol() = default;
    virtual void showCodes(const std::vector<QRCodePageItemUIModel>& codes) = 0;
};

}  // namespace quorva
