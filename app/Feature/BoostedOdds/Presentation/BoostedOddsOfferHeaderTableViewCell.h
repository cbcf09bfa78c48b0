#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferUIModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

class BoostedOddsOfferHeaderTableViewCell;

class BoostedOddsOfferHeaderTableViewCellDelegate {
public:
    virtual ~BoostedOddsOfferHeaderTableViewCellDelegate() = default;
    virtual void didTapMoreMarkets(BoostedOddsOfferHeaderTableViewCell& cell) = 0;
};

// The header row of a boosted odd: the event view (sport or the multi-sport text, competition
// and flag, offer number and end) and the market type under it.
class BoostedOddsOfferHeaderTableViewCell : public platform::ui::TableViewCell, private EventInformationsViewDelegate {
    Q_OBJECT
public:
    explicit BoostedOddsOfferHeaderTableViewCell(QWidget* parent = nullptr);

    void configure(const BoostedOddsOfferHeaderUIModel& model);

    EventInformationsView* eventInformationsView() const { return m_eventInformationsView; }
    ZNTLabel* marketTypeLabel() const { return m_marketTypeLabel; }

    BoostedOddsOfferHeaderTableViewCellDelegate* delegate = nullptr;

private:
    void didTapMoreMarkets(std::int64_t eventId) override;
    void didChangeFavorite(const EventInformationsModel&, bool) override {}

    EventInformationsView* m_eventInformationsView;
    ZNTLabel* m_marketTypeLabel;
};

}  // namespace quorva
