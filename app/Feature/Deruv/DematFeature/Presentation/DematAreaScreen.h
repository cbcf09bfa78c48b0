#pragma once

#include "app/Utils/Navigation/Destinations/DematCoordinatorDestination.h"

#include <optional>
#include <string>
#include <variant>

namespace quorva {

// The screens the bet-slip area's coordinator opens over the area's pages: those of its
// destinations that are screens, and the code details on the first code too.
namespace DematScreen {
struct QRCodeDetails {
    std::optional<std::string> betSlipId;
    bool operator==(const QRCodeDetails&) const = default;
};
}  // namespace DematScreen

using DematAreaScreen =
    std::variant<DematScreen::QRCodeDetails, DematDestination::MyTombraGrids, DematDestination::MyBetsTombraGrids,
                 DematDestination::BetShare, DematDestination::PointsOfSaleMap, DematDestination::CombiBoostGrid,
                 MyBetsDestination::DetailsLive>;

}  // namespace quorva
