#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"

#include <cstdint>
#include <vector>

namespace quorva {

// A digest of everything an offer list's days show: headers, rows, odds, picked outcomes, stars
// and banner. Computed off the main queue, so that a list read again the same as the one shown
// is not handed to the view again (on a large offer that reload held the main thread for frames).
std::uint64_t offerListFingerprint(const std::vector<EventsSectionUIModel>& sections);

}  // namespace quorva
