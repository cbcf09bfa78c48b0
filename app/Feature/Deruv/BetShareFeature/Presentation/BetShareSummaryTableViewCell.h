/*
 * Declares a table line whose parts are built in the constructor and filled by configure, so the
 * accessors are usable before any model is given.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareBetSummaryUIModel.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace quorva {

// The stake and winnings line of a share ticket's table, with its separator when asked.
class BetShareSummaryTableViewCell final : public QWidget {
public:
    // Also serves as the widget's object name.
    static constexpr const char* kReuseIdentifier = "BetShareSummaryTableViewCell";

    explicit BetShareSummaryTableViewCell(QWidget* parent = nullptr);
    void configure(const BetShareBetSummaryUIModel& model);

    ZNTLabel* stakeLabel() const { return m_stakeLabel; }
    ZNTLabel* winningsTitleLabel() const { return m_winningsTitleLabel; }
    ZNTLabel* winningsValueLabel() const { return m_winningsValueLabel; }
    QWidget* separatorView() const { return m_separatorView; }

private:
    // The cell is the Qt parent of its parts and deletes them; these pointers merely observe and
    // turn null if a part goes first.
    QPointer<ZNTLabel> m_stakeLabel;
    QPointer<ZNTLabel> m_winningsTitleLabel;
    QPointer<ZNTLabel> m_winningsValueLabel;
    QPointer<QWidget> m_separatorView;
};

}  // namespace quorva
