#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Snapshot of an outcome (odds button) of the offer database.
struct ButtonDataModel {
    std::int64_t marketId = 0;
    std::string lib;
    double cote = 0.0;
    std::int64_t pos = 0;
    std::int64_t tendance = 0;
    std::int64_t status = 0;
    std::int64_t winner = 0;
    std::string team;
    // "<marketId>_<pos>", the same key the offer query builds for its rows.
    std::string buttonId;

    static std::string makeButtonId(std::int64_t marketId, std::int64_t pos) {
        return std::to_string(marketId) + "_" + std::to_string(pos);
    }

    // Builds a button with its identifier derived from the market and the position.
    static ButtonDataModel make(std::int64_t marketId, std::string lib, double cote, std::int64_t pos,
                                std::int64_t tendance, std::int64_t status, std::int64_t winner, std::string team) {
        ButtonDataModel button{marketId, std::move(lib), cote, pos, tendance, status, winner, std::move(team), {}};
        button.buttonId = makeButtonId(marketId, pos);
        return button;
    }

    bool operator==(const ButtonDataModel&) const = default;
};

}  // namespace quorva
