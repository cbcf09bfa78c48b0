/*
 * Shows the all-offer button in a list row and passes its click on to the delegate with the id and
 * name of the row's sport. Both the sport and the delegate are public and set from outside; until
 * both are, a click does nothing.
 */
#include "app/Feature/SportsOffer/Presentation/AllOfferTableViewCell.h"

#include "app/Feature/SportsOffer/Presentation/AllOfferButton.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferTableViewCellDelegate.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

AllOfferTableViewCell::AllOfferTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent), m_button(new AllOfferButton(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(0, 2, 16, 2);
    layout->addWidget(m_button);
    // The button as context ends the connection when it is destroyed.
    QObject::connect(m_button, &QAbstractButton::clicked, m_button, [this] { didTouchUpInsideAllOffersButton(); });
}

void AllOfferTableViewCell::didTouchUpInsideAllOffersButton() {
    if (sport && delegate) delegate->didTapAllOffer(sport->sportId, sport->sport);
}

}  // namespace quorva
