#pragma once

#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"

#include <vector>

namespace quorva::test {

// The combi-boost grid's rows as read from the offer; `fails` makes the read fail.
class FakeCombiBoostRepository final : public CombiBoostRepositoryProtocol {
public:
    platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> getCombiBoostGrid() const override {
        if (fails) return platform::err(DBError::access());
        return platform::ok(rows);
    }
    std::vector<CombiBoostGridLevelDataModel> rows;
    bool fails = false;
};

}  // namespace quorva::test
