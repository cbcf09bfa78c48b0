#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

class BaseOutcome;
class OutcomePercent;
class TemplatesTableViewCellDelegate;

// A row of one, two or three outcome buttons side by side, each with its share of bets under
// it. A tap toggles the button at once, then tells the delegate which outcome it was.
class OutcomesTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    OutcomesTableViewCell(int columns, QWidget* parent = nullptr);

    const std::vector<BaseOutcome*>& outcomeViews() const { return m_outcomeViews; }
    const std::vector<OutcomePercent*>& percentageViews() const { return m_percentageViews; }

    // One entry per button; an absent entry hides its button and percentage.
    void configureOutcomes(const std::vector<std::optional<OutcomeUIModel>>& outcomes, std::int64_t eventId,
                           std::int64_t marketId);

    TemplatesTableViewCellDelegate* delegate = nullptr;
    std::optional<std::int64_t> marketId;
    std::optional<std::int64_t> eventId;

    void onTouchUpInsideOutcome(BaseOutcome* sender);

private:
    std::vector<BaseOutcome*> m_outcomeViews;
    std::vector<OutcomePercent*> m_percentageViews;
};

class TwoColumnsTableViewCell : public OutcomesTableViewCell {
public:
    explicit TwoColumnsTableViewCell(QWidget* parent = nullptr) : OutcomesTableViewCell(2, parent) {}
};

class ThreeColumnsTableViewCell : public OutcomesTableViewCell {
public:
    explicit ThreeColumnsTableViewCell(QWidget* parent = nullptr) : OutcomesTableViewCell(3, parent) {}
};

class OneColumnTableViewCell : public OutcomesTableViewCell {
public:
    explicit OneColumnTableViewCell(QWidget* parent = nullptr) : OutcomesTableViewCell(1, parent) {}
};

}  // namespace quorva
