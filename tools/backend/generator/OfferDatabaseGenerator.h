#pragma once

#include "generator/SportsUniverse.h"

#include <filesystem>

namespace backend {

// Writes the offer file ("mobile_offre.sqlite" once installed by the app): the upcoming
// events with their markets and outcomes, the catalogue tables, the home rows, the info row,
// the widgets, the market groups, the boosted odds and the pool-game grids.
class OfferDatabaseGenerator {
public:
    static void generate(const SportsUniverse& universe, const std::filesystem::path& file);
};

}  // namespace backend
