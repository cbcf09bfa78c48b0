#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsRow.h"
#include "app/Utils/SportFilter/SportFilterUIModel.h"

#include <vector>

namespace quorva {

// Where a footer row is: its row in its section.
struct BoostedOddsRowPosition {
    int row = 0;
    int section = 0;
    bool operator==(const BoostedOddsRowPosition&) const = default;
};

// What the boosted-odds presenter tells its screen.
class BoostedOddsViewProtocol {
public:
    virtual ~BoostedOddsViewProtocol() = default;
    // The list, shown in place of the empty view.
    virtual void updateData(const std::vector<BoostedOddsSection>& data) = 0;
    // After a cart toggle: the footer at `position` of `data` is synced in place when it is the
    // only change, else the whole list is diffed.
    virtual void updateFooter(BoostedOddsRowPosition position, const std::vector<BoostedOddsSection>& data) = 0;
    virtual void showEmptyView(const std::vector<BoostedOddsSection>& data) = 0;
    virtual void updateArjelFooter(ArjelState state) = 0;
    // The chips the screen shows, and their replacement (the screen animates the change).
    virtual const std::vector<SportFilterUIModel>& sports() const = 0;
    virtual void updateSports(const std::vector<SportFilterUIModel>& sports) = 0;
};

}  // namespace quorva
