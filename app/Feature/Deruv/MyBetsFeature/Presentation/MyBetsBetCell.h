/*
 * Declares the list cell for a MyBetsBetUIModel. The widgets are made once in the constructor, and
 * configure may be called again and again to show another bet in them.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

namespace quorva {

class BetStatusView;

// A bet without a stake line of its own, with its badge and the combi-boost picture.
class MyBetsBetCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit MyBetsBetCell(QWidget* parent = nullptr);
    void configure(const MyBetsBetUIModel& model);

    // The accessors lend pointers that stay owned by the cell's widget tree; callers must not
    // delete them.
    CartStyledTextLabel* eventInformationLabel() const { return m_eventInformationLabel; }
    QLabel* combiBoostImageView() const { return m_combiBoostImageView; }
    BetStatusView* betStatusView() const { return m_betStatusView; }

private:
    // Set in the constructor and not replaced afterwards, so configure uses them without null
    // checks.
    QLabel* m_titleLabel = nullptr;
    CartStyledTextLabel* m_eventInformationLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_oddsLabel = nullptr;
    QLabel* m_combiBoostImageView = nullptr;
    BetStatusView* m_betStatusView = nullptr;
};

}  // namespace quorva
