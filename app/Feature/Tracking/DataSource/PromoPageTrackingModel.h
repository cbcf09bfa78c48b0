#pragma once

#include <string>

namespace quorva {

// The promotion banner of a competition or event page as its tracking receives it.
struct PromoPageTrackingModel {
    std::string label;  // the promotion's title
    std::string sport;
    std::string competition;
    bool operator==(const PromoPageTrackingModel&) const = default;
};

}  // namespace quorva
