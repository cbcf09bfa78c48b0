#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>

namespace quorva {

// An event's header row. Passes a tap on to its delegate only when the tapped event is the one
// the row shows now (a reused row may still carry an older event).
class EventDetailsTableViewCell : public platform::ui::TableViewCell, public EventInformationsViewDelegate {
public:
    explicit EventDetailsTableViewCell(QWidget* parent = nullptr);

    void configure(const EventDetails& details);

    EventInformationsView* eventInformationsView() const { return m_view; }
    EventDetailsTableViewCellDelegate* delegate = nullptr;
    std::optional<std::int64_t> eventId;

    void didTapMoreMarkets(std::int64_t eventId) override;
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) override;

private:
    EventInformationsView* m_view;
};

}  // namespace quorva
