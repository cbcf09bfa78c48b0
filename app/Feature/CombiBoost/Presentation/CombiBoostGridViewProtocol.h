#pragma once

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridLevelUIModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// What the combi-boost grid presenter tells its screen.
class CombiBoostGridViewProtocol {
public:
    virtual ~CombiBoostGridViewProtocol() = default;
    // The level rows; the table is reloaded.
    virtual void setGrid(const std::vector<CombiBoostGridLevelUIModel>& grid) = 0;
    virtual void setDescription(const std::string& text) = 0;
    // The three steps, the first naming the first level that earns a boost and the minimum odds
    // per selection, as the conditions below write them.
    virtual void displaySteps(std::int64_t minimumBoostedLevel, const std::string& minimumOdds) = 0;
    virtual void setFooter(const std::string& text) = 0;
};

}  // namespace quorva
