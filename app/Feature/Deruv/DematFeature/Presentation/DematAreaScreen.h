#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetSlipType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorva {

// The screens the bet-slip area's coordinator opens over the area's pages.
namespace DematScreen {
// The code details pager, on this slip or on the first one.
struct QRCodeDetails {
    std::optional<std::string> betSlipId;
    bool operator==(const QRCodeDetails&) const = default;
};
struct MyTombraGrids {
    std::string betSlipId;
    bool operator==(const MyTombraGrids&) const = default;
};
struct MyBetsTombraGrids {
    std::string betSlipId;
    bool operator==(const MyBetsTombraGrids&) const = default;
};
struct BetShare {
    std::string betSlipId;
    BetSlipType type;
    bool operator==(const BetShare&) const = default;
};
struct PointsOfSaleMap {
    bool operator==(const PointsOfSaleMap&) const = default;
};
struct CombiBoostGrid {
    bool operator==(const CombiBoostGrid&) const = default;
};
struct DetailsLive {
    std::int64_t eventId = 0;
    bool operator==(const DetailsLive&) const = default;
};
}  // namespace DematScreen

using DematAreaScreen =
    std::variant<DematScreen::QRCodeDetails, DematScreen::MyTombraGrids, DematScreen::MyBetsTombraGrids,
                 DematScreen::BetShare, DematScreen::PointsOfSaleMap, DematScreen::CombiBoostGrid,
                 DematScreen::DetailsLive>;

}  // namespace quorva
