#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTombraSportsGridRepositoryProtocol.h"

#include <map>

namespace quorva::test {

// The grids of the draws the test knows; none for the others.
class FakeTombraSportsGridRepository final : public MyBetsTombraSportsGridRepositoryProtocol {
public:
    std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) override {
        ++lookups;
        const auto found = grids.find(numtirInterne);
        if (found == grids.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::int64_t, TombraSportsGridDataModel> grids;
    int lookups = 0;
};

}  // namespace quorva::test
