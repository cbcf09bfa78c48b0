/*
 * Answers single grid lookups from a map the test fills, and counts them. Both getGrid overloads
 * end in the same lookup, while the list, type and status queries give fixed empty answers
 * whatever the map holds.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"

#include <map>

namespace quorva::test {

// The grids of the draws the test knows, read back whole; none for the others.
class StubTombraSportsRepository final : public TombraSportsRepositoryProtocol {
public:
    std::vector<TombraSportsGridDataModel> getGrids(const TombraSportsGridStatusRequest&) override { return {}; }
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne, const TombraSportsGridStatusRequest&) override {
        // Ignores the status request and delegates, so this path is counted once, in the other
        // overload.
        return getGrid(numtirInterne);
    }
    TombraSportsGridDataModel merge(const TombraSportsGridDataModel& grid,
                                    const std::map<std::int64_t, TombraSportsMarketResultDataModel>&) const override {
        // The market results are ignored: the grid comes back as it was given.
        return grid;
    }
    std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t) override { return std::nullopt; }
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) override {
        // Counted before the search, so a lookup that finds nothing counts too.
        ++gridReads;
        const auto found = grids.find(numtirInterne);
        if (found == grids.end()) return std::nullopt;
        // Returns a copy, so changes made by the caller do not reach the stored grid.
        return found->second;
    }
    std::vector<TombraSportsTypeDataModel> getTypes() override { return {}; }
    platform::Result<std::vector<std::int64_t>, DBError> getResultedGridNumtirs(const std::vector<std::int64_t>&) override {
        return platform::Result<std::vector<std::int64_t>, DBError>::success({});
    }

    std::map<std::int64_t, TombraSportsGridDataModel> grids;
    int gridReads = 0;
};

}  // namespace quorva::test
