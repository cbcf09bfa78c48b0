/*
 * Rebuilds the whole row of line bullets each time configure runs. The chosen id is stored first,
 * the old bullets go, one numbered bullet per bet follows with a state taken from its draft
 * informations, then the add bullet if there is room, and the closing stretch.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorAddCollectionViewCell.h"

namespace quorva {

TombraSportGridSelector::TombraSportGridSelector(QWidget* parent) : TombraSportsBulletSelector(parent) { setupView(); }

TombraSportGridSelector::BulletState TombraSportGridSelector::state(const TombraSportsBetUIModel& bet,
                                                                    const std::optional<std::string>& selectedBetId) {
    // Being current wins over validity, so a selected but incomplete line still shows as current.
    // An empty selectedBetId equals no id.
    if (bet.betId == selectedBetId) return BulletState::current;
    const auto& info = bet.summary.draftInformations;
    // Missing draft informations count as unfulfilled.
    return info && info->isValid ? BulletState::validable : BulletState::unfulfilled;
}

void TombraSportGridSelector::configure(const std::vector<TombraSportsBetUIModel>& bets,
                                        const std::optional<std::string>& selectedBetId, bool canAdd) {
    setSelectedBetId(selectedBetId);
    clearBullets();
    for (std::size_t i = 0; i < bets.size(); ++i) {
        addLineBullet(bets[i].betId, static_cast<int>(i + 1), state(bets[i], selectedBetId));
    }
    // At kMaxBets bets the add bullet is already left out.
    if (canAdd && bets.size() < TombraSportsDraftDomainModel::kMaxBets) {
        auto* add = new TombraSportsSelectorAddCollectionViewCell(this);
        connect(add, &QAbstractButton::clicked, this, &TombraSportGridSelector::addTapped);
        addBullet(add);
    }
    finishRow();
}

}  // namespace quorva
