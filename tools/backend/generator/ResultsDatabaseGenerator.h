#pragma once

#include "generator/SportsUniverse.h"

#include <filesystem>

namespace backend {

// Writes the results file ("mobile_res.sqlite" once installed by the app): the finished
// events with their markets and outcomes, the boosted-odds results and the pool-game draws.
// It holds no competition row 0: the app adds that one after each installation.
//
// From round 1 on, the file also settles the offer's own events and boosted odds, so that the
// bets the offer allows get results: most events are settled with a score, some cancelled,
// some only partly resolved and a few left for round 2, which also corrects some scores.
class ResultsDatabaseGenerator {
public:
    static void generate(const SportsUniverse& universe, const std::filesystem::path& file, int offerRound = 0);
};

}  // namespace backend
