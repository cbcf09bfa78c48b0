#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorva {

// The compatibility mask of a bet's market. Bit c (c = sport, competition, event, market type)
// allows sharing that value with another bet; bit c + 4 requires every bet to share it.
struct CartAuthorizationExclusion {
    std::uint32_t rawValue = 0;

    // Masks that do not parse fall back to this one: share sport, competition and market type.
    static constexpr std::uint32_t defaultRawValue = 11;

    // Exactly eight "0"/"1" characters; character i sets bit i.
    static std::optional<CartAuthorizationExclusion> fromBinaryString(std::string_view text);
    static CartAuthorizationExclusion fromList(const std::vector<CartAuthorizationExclusion>& masks);

    bool contains(const CartAuthorizationExclusion& other) const { return (rawValue & other.rawValue) == other.rawValue; }
    bool isEmpty() const { return rawValue == 0; }
    bool isSubset(const CartAuthorizationExclusion& other) const { return (rawValue & ~other.rawValue) == 0; }
    bool isSuperset(const CartAuthorizationExclusion& other) const { return other.isSubset(*this); }
    CartAuthorizationExclusion operator|(CartAuthorizationExclusion o) const { return {rawValue | o.rawValue}; }
    CartAuthorizationExclusion operator&(CartAuthorizationExclusion o) const { return {rawValue & o.rawValue}; }
    CartAuthorizationExclusion operator^(CartAuthorizationExclusion o) const { return {rawValue ^ o.rawValue}; }
    bool hasBit(unsigned bit) const { return (rawValue & (1u << bit)) != 0; }

    bool operator==(const CartAuthorizationExclusion&) const = default;
};

}  // namespace quorva
