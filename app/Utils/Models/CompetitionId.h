#pragma once

#include <cstdint>
#include <set>
#include <variant>

namespace quorva {

// A competition row's identity: one competition, or the top-football group of several.
struct ActualCompetitionId {
    std::int64_t id = 0;
    bool operator==(const ActualCompetitionId&) const = default;
};
struct TopFootCompetitionId {
    std::set<std::int64_t> ids;
    bool operator==(const TopFootCompetitionId&) const = default;
};
using CompetitionId = std::variant<ActualCompetitionId, TopFootCompetitionId>;

}  // namespace quorva
