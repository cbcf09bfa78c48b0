/*
 * Reuses the general event view for a boosted odd and puts a market type label under it. configure
 * fills the event view field by field and registers the cell as its delegate. A tap on more bets
 * therefore reaches the cell first, which forwards it to its own delegate with itself as the
 * argument.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferHeaderTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

BoostedOddsOfferHeaderTableViewCell::BoostedOddsOfferHeaderTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_eventInformationsView(new EventInformationsView(contentView())),
      m_marketTypeLabel(new ZNTLabel(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    // No side margins here, so the event view spans the full width; the market type label brings
    // its own 16 px on each side.
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(m_eventInformationsView);
    // A boosted odd is no event one follows.
    m_eventInformationsView->favoriteSwitch()->hide();
    m_marketTypeLabel->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.offerbonus.market"));
    m_marketTypeLabel->setWordWrap(true);
    m_marketTypeLabel->setContentsMargins(16, 0, 16, 0);
    m_marketTypeLabel->setTextStyle(ZNTTextStyle::m_12_semibold_darkblue);
    layout->addWidget(m_marketTypeLabel);
}

void BoostedOddsOfferHeaderTableViewCell::configure(const BoostedOddsOfferHeaderUIModel& model) {
    // The boosted odd's id takes the first place in the event model, and the sport text fills two
    // of its fields.
    m_eventInformationsView->eventInformationsModel =
        EventInformationsModel{model.marketBonusId, model.sport, std::nullopt, model.sportId, model.sport, model.competition};
    m_eventInformationsView->setFlag(model.compFlag);
    m_eventInformationsView->competitionLabel()->setText(QString::fromStdString(model.competition));
    m_eventInformationsView->detailsLabel()->setText(QString::fromStdString(model.details));
    m_eventInformationsView->setMoreBetsTitle(model.seeMore ? std::optional<QString>(QString::fromStdString(*model.seeMore))
                                                            : std::nullopt);
    // A boosted odd has no single match, so the match label shows the sport text.
    m_eventInformationsView->matchLabel()->setText(QString::fromStdString(model.sport));
    m_eventInformationsView->setSportImage(model.sportId);
    // The delegate interface is a private base, so this conversion works only inside the class.
    m_eventInformationsView->delegate = this;
    m_marketTypeLabel->setText(std::optional<QString>(QString::fromStdString(model.marketType)));
    setObjectName(QStringLiteral("vod.evidavozides.boostedodds.header_%1").arg(model.sportId));
}

// The id is ignored because the delegate receives the cell itself. Without a delegate the tap has
// no effect.
void BoostedOddsOfferHeaderTableViewCell::didTapMoreMarkets(std::int64_t) {
    if (delegate) delegate->didTapMoreMarkets(*this);
}

}  // namespace quorva
