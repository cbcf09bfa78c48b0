#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One level of the combi-boost grid: the number of eligible bets and its percentage (in percent).
struct CombiBoostLevelDomainModel {
    std::int64_t level = 0;
    std::optional<double> percentage;

    bool operator==(const CombiBoostLevelDomainModel&) const = default;
};

// The combi-boost grid: its id and its levels by ascending level.
struct CombiBoostGridDomainModel {
    std::optional<std::string> gridId;
    std::vector<CombiBoostLevelDomainModel> levels;

    bool operator==(const CombiBoostGridDomainModel&) const = default;
};

// The grid as the cart's gains and incentive and the grid screen read it.
class CombiBoostGridUseCaseProtocol {
public:
    virtual ~CombiBoostGridUseCaseProtocol() = default;
    virtual std::optional<CombiBoostGridDomainModel> getCombiBoostGrid() const = 0;
};

}  // namespace quorva
