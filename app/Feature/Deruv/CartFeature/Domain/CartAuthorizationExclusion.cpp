#include "app/Feature/Deruv/CartFeature/Domain/CartAuthorizationExclusion.h"

namespace quorva {

std::optional<CartAuthorizationExclusion> CartAuthorizationExclusion::fromBinaryString(std::string_view text) {
    // Only ASCII digits are accepted, so a byte count of 8 is a character count of 8.
    if (text.size() != 8) return std::nullopt;
    CartAuthorizationExclusion mask;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '1') {
            mask.rawValue |= 1u << i;
        } else if (text[i] != '0') {
            return std::nullopt;
        }
    }
    return mask;
}

CartAuthorizationExclusion CartAuthorizationExclusion::fromList(const std::vector<CartAuthorizationExclusion>& masks) {
    CartAuthorizationExclusion result;
    for (const auto& mask : masks) result = result | mask;
    return result;
}

}  // namespace quorva
