/*
 * Declares a table cell that keeps the strings of its last model, so that it can restyle its
 * description without being configured again.
 */
#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <QtCore/QString>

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void showDescription();

    ZNTLabel* m_descriptionLabel;
    ZNTLabel* m_oddsLabel;
    // Written by configure and read by showDescription; both must be set before the description is
    // built.
    QString m_match;
    QString m_pronostic;
};

}  // namespace quorva
