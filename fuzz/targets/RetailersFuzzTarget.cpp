// The retailer search's answer: the whole list or nothing, a reason for every refusal, and
// positions only in range.
#include "FuzzDriver.h"

#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"

#include <cmath>

namespace {

void run(const std::string& input) {
    std::string error;
    const auto retailers = quorva::ZNTRetailerDataModel::decodeList(input, &error);
    if (retailers.has_value() == !error.empty()) fuzz::fail("a refusal without its reason, or a reason for a list");
    if (!retailers) return;
    for (const auto& retailer : *retailers) {
        const auto position = retailer.coordinates();
        if (position && (!std::isfinite(position->latitude) || !std::isfinite(position->longitude) ||
                         std::abs(position->latitude) > 90 || std::abs(position->longitude) > 180)) {
            fuzz::fail("a position out of range");
        }
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("retailers", fuzz::InputKind::json, 16384, run)
