/*
 * Shows a given list of line ids as numbered bullets, rebuilt at each configure by clearing,
 * adding and closing the row.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportSimpleGridSelector.h"

namespace quorva {

TombraSportSimpleGridSelector::TombraSportSimpleGridSelector(QWidget* parent) : TombraSportsBulletSelector(parent) {
    setupView();
}

void TombraSportSimpleGridSelector::configure(const std::vector<std::string>& betIds,
                                              const std::optional<std::string>& selectedBetId) {
    setSelectedBetId(selectedBetId);
    clearBullets();
    for (std::size_t i = 0; i < betIds.size(); ++i) {
        // Indexes 0 and 1 read 1 and 2. With an empty selectedBetId no id matches, and every
        // bullet is validable.
        addLineBullet(betIds[i], static_cast<int>(i + 1),
                      betIds[i] == selectedBetId ? TombraSportsSelectorBulletState::current
                                                 : TombraSportsSelectorBulletState::validable);
    }
    finishRow();
}

}  // namespace quorva
