/*
 * Declares the widget that shows one bet of the ticket, built once and then filled through
 * configure.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareBetDetailsUIModel.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace quorva {

// One bet of a share ticket's table: its event over its index, outcome and odds.
class BetShareDetailsTableViewCell final : public QWidget {
public:
    // Also set as the widget's object name by the constructor.
    static constexpr const char* kReuseIdentifier = "BetshareDetailsTableViewCell";

    explicit BetShareDetailsTableViewCell(QWidget* parent = nullptr);
    void configure(const BetShareBetDetailsUIModel& model);

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* indexListLabel() const { return m_indexListLabel; }
    ZNTLabel* outcomeLabel() const { return m_outcomeLabel; }
    ZNTLabel* oddsLabel() const { return m_oddsLabel; }

private:
    // These pointers don't own the labels: the grid makes them children of the cell, which deletes
    // them, and a QPointer then reads null.
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_indexListLabel;
    QPointer<ZNTLabel> m_outcomeLabel;
    QPointer<ZNTLabel> m_oddsLabel;
};

}  // namespace quorva
