/*
 * A sport's id and shortcut; two values are equal when both fields match.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorva {

struct TombraSportsSportDomainModel {
    std::int64_t id = 0;
    std::string shortcut;

    bool operator==(const TombraSportsSportDomainModel&) const = default;
};

}  // namespace quorva
