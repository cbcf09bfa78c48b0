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

// The combi-boost grid of the offer database, levels by ascending level.
struct CombiBoostGridDomainModel {
    std::optional<std::string> gridId;
    std::vector<CombiBoostLevelDomainModel> levels;

    bool operator==(const CombiBoostGridDomainModel&) const = default;
};

// The grid as the cart reads it; none when the offer database could not be read.
class CombiBoostGridUseCaseProtocol {
public:
    virtual ~CombiBoostGridUseCaseProtocol() = default;
    virtual std::optional<CombiBoostGridDomainModel> getCombiBoostGrid() const = 0;
};

}  // namespace quorva
