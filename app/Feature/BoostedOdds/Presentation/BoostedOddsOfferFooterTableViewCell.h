#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>

namespace quorva {

class BoostedOddsOfferFooterTableViewCell;
class BoostedOddsOutcome;
class ZNTLabel;

class BoostedOddsOfferFooterTableViewCellDelegate {
public:
    virtual ~BoostedOddsOfferFooterTableViewCellDelegate() = default;
    virtual void didTapOutcome(BoostedOddsOfferFooterTableViewCell& cell, std::int64_t marketBonusId) = 0;
};

// The footer row of a boosted odd: the odds before the boost, struck through, and the outcome
// button with the bonus and the boosted odds. A tap goes to the delegate, which decides the
// button's state.
class BoostedOddsOfferFooterTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit BoostedOddsOfferFooterTableViewCell(QWidget* parent = nullptr);

    void configure(const BoostedOddsOfferFooterUIModel& model);

    BoostedOddsOutcome* outcomeView() const { return m_outcomeView; }
    ZNTLabel* oddsLabel() const { return m_oddsLabel; }
    const std::optional<std::int64_t>& marketBonusId() const { return m_marketBonusId; }
    const std::optional<BoostedOddsTrackingData>& trackingData() const { return m_trackingData; }

    BoostedOddsOfferFooterTableViewCellDelegate* delegate = nullptr;

private:
    void onTouchUpInside();

    BoostedOddsOutcome* m_outcomeView;
    ZNTLabel* m_oddsLabel;
    std::optional<std::int64_t> m_marketBonusId;
    std::optional<BoostedOddsTrackingData> m_trackingData;
};

}  // namespace quorva
