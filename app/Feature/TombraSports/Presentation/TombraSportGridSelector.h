#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsBulletSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <vector>

namespace quorva {

// The play grid's lines' selector: one bullet per line (current, ready to validate or
// incomplete) and the add bullet while fewer than eight lines are there.
class TombraSportGridSelector : public TombraSportsBulletSelector {
    Q_OBJECT
public:
    using BulletState = TombraSportsSelectorBulletState;

    explicit TombraSportGridSelector(QWidget* parent = nullptr);

    void configure(const std::vector<TombraSportsBetUIModel>& bets, const std::optional<std::string>& selectedBetId,
                   bool canAdd);
    static BulletState state(const TombraSportsBetUIModel& bet, const std::optional<std::string>& selectedBetId);

signals:
    void addTapped();
};

}  // namespace quorva
