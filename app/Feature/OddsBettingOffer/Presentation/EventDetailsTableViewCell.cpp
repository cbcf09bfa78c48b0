/*
 * Fills a reusable event row and relays what its header view reports. configure writes the event
 * into both the row and the view, and the row makes itself the view's delegate, so a tap or a
 * favourite change travels from the view through the row to the row's own delegate. With no
 * delegate set, both are dropped.
 */
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

EventDetailsTableViewCell::EventDetailsTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent), m_view(new EventInformationsView(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->delegate = this;
}

void EventDetailsTableViewCell::configure(const EventDetails& details) {
    eventId = details.eventId;
    // The view sends this model's id back with a tap, so it is replaced together with eventId; if
    // the two differed, didTapMoreMarkets would drop the tap.
    m_view->eventInformationsModel = EventInformationsModel{details.eventId, details.match,   details.end,
                                                            details.sportId, details.sport, details.competition};
    m_view->setFlag(details.compFlag);
    m_view->competitionLabel()->setText(QString::fromStdString(details.competition));
    m_view->detailsLabel()->setText(QString::fromStdString(details.detailsText()));
    m_view->setMoreBetsTitle(QString::fromStdString(details.moreMarketsText()));
    m_view->matchLabel()->setText(QString::fromStdString(details.match));
    m_view->setSportImage(details.sportId);
    // A new state jumps without animation; the same state is left alone.
    m_view->favoriteSwitch()->setIsOn(details.isFavorite);
    // The view's constructor leaves the star hidden.
    m_view->favoriteSwitch()->show();
}

void EventDetailsTableViewCell::didTapMoreMarkets(std::int64_t tapped) {
    if (eventId == tapped && delegate) delegate->didTapMoreMarkets(tapped);
}

// No id is compared here: the event passed on is the whole model the view holds at that moment.
void EventDetailsTableViewCell::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    if (delegate) delegate->didChangeFavorite(event, isFavorite);
}

}  // namespace quorva
