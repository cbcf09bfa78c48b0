#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferUIModels.h"

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

// One selection line of a boosted odd: "match : outcome" and its odds.
class BoostedOddsOfferBonusTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit BoostedOddsOfferBonusTableViewCell(QWidget* parent = nullptr);

    void configure(const BoostedOddsOfferBonusUIModel& model);

    ZNTLabel* descriptionLabel() const { return m_descriptionLabel; }
    ZNTLabel* oddsLabel() const { return m_oddsLabel; }

private:
    ZNTLabel* m_descriptionLabel;
    ZNTLabel* m_oddsLabel;
};

}  // namespace quorva
