#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorva {

// One entry of a sport filter bar (open bets, boosted odds): a sport or all of them.
struct SportFilterUIModel {
    struct Sport {
        std::int64_t sportId = 0;
        bool operator==(const Sport&) const = default;
    };
    struct AllSports {
        bool operator==(const AllSports&) const = default;
    };
    using FilterType = std::variant<Sport, AllSports>;

    FilterType type = AllSports{};
    std::string title;
    // A design-system image name ("Sport/ico_100_128"), none for a chip without picture.
    std::optional<std::string> image;
    bool isSelected = false;
    std::string fullName;

    bool operator==(const SportFilterUIModel&) const = default;
};

// The chip picture of a sport, or of all sports without one ("Sport/ico_allfilter_128").
inline std::string sportFilterImageName(std::optional<std::int64_t> sportId) {
    return sportId ? "Sport/ico_" + std::to_string(*sportId) + "_128" : std::string("Sport/ico_allfilter_128");
}

}  // namespace quorva
