#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::gallery {

// The gallery's sample offer, in the backend stand-in's sports, competitions and flags: four
// events over three days (a favourite Ligue 1 match with four markets and one selection, a LaLiga
// match, a Paris Masters match, a Bundesliga match), seen on
// Thursday 3 December 2026 at 10:00 in Paris. `sportId`: that sport's events only.
std::vector<EventDomainModel> offerSampleEvents(std::optional<std::int64_t> sportId = std::nullopt);
// The same events in their day sections.
std::vector<EventsSectionUIModel> offerSampleSections(std::optional<std::int64_t> sportId = std::nullopt);
// The same events, every one starred, as the favourites screen lists them.
std::vector<EventsSectionUIModel> favoriteSampleSections(std::optional<std::int64_t> sportId = std::nullopt);

}  // namespace quorva::gallery
