#pragma once

#include "generator/SportsUniverse.h"

#include <filesystem>

namespace backend {

// Writes the results file ("mobile_res.sqlite" once installed by the app): the finished
// events with their markets and outcomes, the boosted-odds results and the pool-game draws.
// It holds no competition row 0: the app adds that one after each installation.
class ResultsDatabaseGenerator {
public:
    static void generate(const SportsUniverse& universe, const std::filesystem::path& file);
};

}  // namespace backend
