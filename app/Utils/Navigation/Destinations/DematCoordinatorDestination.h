#pragma once

#include "app/Utils/Models/BetSlipType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// One outcome of a single or combined bet: the market and the outcome's position in it.
struct OddsBettingBetIdentifiers {
    std::int64_t marketId = 0;
    std::int64_t pos = 0;
    bool operator==(const OddsBettingBetIdentifiers&) const = default;
};

struct BoostedOddsBetIdentifier {
    std::int64_t marketId = 0;
    bool operator==(const BoostedOddsBetIdentifier&) const = default;
};

// The outcomes to put in the bet slip, and the bet type to select.
namespace DematPrefill {
struct Single {
    std::vector<OddsBettingBetIdentifiers> bets;
    bool operator==(const Single&) const = default;
};
struct Combined {
    std::vector<OddsBettingBetIdentifiers> bets;
    bool operator==(const Combined&) const = default;
};
struct BoostedOdds {
    std::vector<BoostedOddsBetIdentifier> bets;
    bool operator==(const BoostedOdds&) const = default;
};
}  // namespace DematPrefill

using DematPrefillModel = std::variant<DematPrefill::Single, DematPrefill::Combined, DematPrefill::BoostedOdds>;

namespace MyBetsDestination {
// The live details of an event from my bets.
struct DetailsLive {
    std::int64_t eventId = 0;
    bool operator==(const DetailsLive&) const = default;
};
}  // namespace MyBetsDestination

using DematMyBetsDestination = std::variant<MyBetsDestination::DetailsLive>;

// Where the bet-slip area's coordinator can take the player.
namespace DematDestination {
struct MyCart {
    std::optional<DematPrefillModel> prefill;
    bool operator==(const MyCart&) const = default;
};
struct MyBets {
    std::optional<DematMyBetsDestination> destination;
    bool operator==(const MyBets&) const = default;
};
// The code details pager, opened on this slip.
struct QrCodeDetails {
    std::string betSlipId;
    bool operator==(const QrCodeDetails&) const = default;
};
// A stored pool-game code slip, read-only.
struct MyTombraGrids {
    std::string betSlipId;
    bool operator==(const MyTombraGrids&) const = default;
};
// A validated pool-game slip followed live from the player's bets.
struct MyBetsTombraGrids {
    std::string betSlipId;
    bool operator==(const MyBetsTombraGrids&) const = default;
};
struct BetShare {
    std::string betSlipId;
    BetSlipType betSlipType;
    bool operator==(const BetShare&) const = default;
};
// The statistics tabs of an event, labelled with the pool-game grid type it was opened from.
struct Stats {
    std::int64_t eventId = 0;
    std::string tombraSportType;
    bool operator==(const Stats&) const = default;
};
struct MyQrCodes {
    bool operator==(const MyQrCodes&) const = default;
};
struct FirstQRCodeDetails {
    bool operator==(const FirstQRCodeDetails&) const = default;
};
struct Home {
    bool operator==(const Home&) const = default;
};
struct BoostedOdds {
    bool operator==(const BoostedOdds&) const = default;
};
struct PointsOfSaleMap {
    bool operator==(const PointsOfSaleMap&) const = default;
};
struct CombiBoostGrid {
    bool operator==(const CombiBoostGrid&) const = default;
};
struct ManageCookies {
    bool operator==(const ManageCookies&) const = default;
};
struct SystemNotificationSettings {
    bool operator==(const SystemNotificationSettings&) const = default;
};
}  // namespace DematDestination

using DematCoordinatorDestination =
    std::variant<DematDestination::MyCart, DematDestination::MyBets, DematDestination::QrCodeDetails,
                 DematDestination::MyTombraGrids, DematDestination::MyBetsTombraGrids, DematDestination::BetShare,
                 DematDestination::Stats, DematDestination::MyQrCodes, DematDestination::FirstQRCodeDetails,
                 DematDestination::Home, DematDestination::BoostedOdds, DematDestination::PointsOfSaleMap,
                 DematDestination::CombiBoostGrid, DematDestination::ManageCookies,
                 DematDestination::SystemNotificationSettings>;

}  // namespace quorva
