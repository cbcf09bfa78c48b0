/*
 * Shows up to two competitions in one row and turns clicks and switch changes into delegate calls.
 * configure fills both halves through configureHalf and stores the model; the handlers later look
 * up the competition in that stored model, by which widget sent the signal. A press of a switch
 * arms a haptic that the next value change plays. The switch animations depend on the appearance,
 * so they are loaded at construction and at each style change.
 */
#include "app/Feature/SportsOffer/Presentation/CompetitionTableViewCell.h"

#include "app/Feature/SportsOffer/Presentation/CompetitionTableViewCellDelegate.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace quorva {

namespace {

constexpr int kSwitchSide = 36;

}  // namespace

CompetitionTableViewCell::CompetitionTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_competitionViewLeft(new CompetitionView(contentView())),
      m_favoriteSwitchLeft(new ZNTAnimatedSwitch(contentView())),
      m_competitionViewRight(new CompetitionView(contentView())),
      m_favoriteSwitchRight(new ZNTAnimatedSwitch(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 2, 8, 2);
    layout->setSpacing(4);
    // The layout order is left view, left switch, right view, right switch; the stretch of 1 goes
    // to the two views, as the switches have a fixed size.
    for (auto [view, favoriteSwitch] : {std::pair{m_competitionViewLeft, m_favoriteSwitchLeft},
                                        std::pair{m_competitionViewRight, m_favoriteSwitchRight}}) {
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        view->setFixedHeight(44);
        favoriteSwitch->setFixedSize(kSwitchSide, kSwitchSide);
        layout->addWidget(view, 1);
        layout->addWidget(favoriteSwitch, 0, Qt::AlignVCenter);
        setupFavoriteSwitch(*favoriteSwitch);
        // The init capture copies the pointer, since the loop's own pair is gone by the time of a
        // click.
        QObject::connect(view, &QAbstractButton::clicked, view, [this, view = view] { didTouchCompetitionView(view); });
        QObject::connect(favoriteSwitch, &QAbstractButton::pressed, favoriteSwitch, [this] { onFavoriteSwitchTouchDown(); });
        QObject::connect(favoriteSwitch, &ZNTAnimatedSwitch::valueChanged, favoriteSwitch,
                         [this, favoriteSwitch = favoriteSwitch] { onFavoriteSwitchValueChanged(favoriteSwitch); });
    }
    const auto label = QString::fromStdString(R::string::common::favorite());
    m_favoriteSwitchLeft->setAccessibleName(label);
    m_favoriteSwitchRight->setAccessibleName(label);
}

// The dark and light stars are separate resources, so a change of appearance needs a new call.
void CompetitionTableViewCell::setupFavoriteSwitch(ZNTAnimatedSwitch& favoriteSwitch) {
    const bool dark = currentAppearance() == Appearance::dark;
    if (const auto own = R::hostingBundle().pathForResource(dark ? "dark_favorite_competition" : "favorite_competition", "json")) {
        favoriteSwitch.setAnimation(own);
        favoriteSwitch.setProgressForState(0, 1, true);
        return;
    }
    // Without a competition star in the bundle, the event's star with its own two segments.
    favoriteSwitch.setFavoriteEventAnimation();
}

void CompetitionTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    if (event->type() != QEvent::StyleChange) return;
    setupFavoriteSwitch(*m_favoriteSwitchLeft);
    setupFavoriteSwitch(*m_favoriteSwitchRight);
}

// Clears what the views show but leaves m_model, which stays in force until the next configure.
void CompetitionTableViewCell::prepareForReuse() {
    m_competitionViewLeft->clear();
    m_competitionViewRight->clear();
}

void CompetitionTableViewCell::configureHalf(const std::optional<CompetDomainModel>& competition, CompetitionView& view,
                                             ZNTAnimatedSwitch& favoriteSwitch, std::int64_t rowSportId) {
    // The view is neither hidden nor cleared here: it keeps its share of the row, and
    // prepareForReuse is what removes the text of an earlier competition. A click on it is ignored
    // by didTouchCompetitionView.
    if (!competition) {
        favoriteSwitch.hide();
        favoriteSwitch.setObjectName(QString());
        return;
    }
    view.show();
    // The favourite section (row id 0) can mix sports, so there the view shows the sport's icon as
    // well as the flag.
    view.configure(competition->comp, competition->compFlag, competition->id, competition->sport.sportId,
                   rowSportId == ZNTWidgetCommon::AppConstants::allItemsId);
    favoriteSwitch.setIsOn(competition->isFavorite);
    favoriteSwitch.show();
    // For competition 12 of sport 100 the name ends in "_12_100", for a group of 5 and 12 in
    // "_5,12_100".
    favoriteSwitch.setObjectName(QString::fromStdString("vod.evidavozide.sports.competition.favoriteSwitch_" +
                                                        CompetitionView::idsText(competition->id) + "_" +
                                                        std::to_string(competition->sport.sportId)));
}

void CompetitionTableViewCell::configure(const CompetitionsUIModel& model) {
    configureHalf(model.competitionLeft, *m_competitionViewLeft, *m_favoriteSwitchLeft, model.sportId);
    configureHalf(model.competitionRight, *m_competitionViewRight, *m_favoriteSwitchRight, model.sportId);
    m_model = model;
}

void CompetitionTableViewCell::didTouchCompetitionView(CompetitionView* sender) {
    if (!m_model || !delegate) return;
    // A sender other than the left view counts as the right one.
    const auto& competition = sender == m_competitionViewLeft ? m_model->competitionLeft : m_model->competitionRight;
    if (!competition) return;
    // The name the row shows, and the section's title as the sport.
    delegate->didSelectCompetition({sender->titleCompet()->text().value_or(QString()).toStdString(), competition->id, m_model->sport});
}

void CompetitionTableViewCell::onFavoriteSwitchTouchDown() { m_feedbackGenerator = true; }

void CompetitionTableViewCell::onFavoriteSwitchValueChanged(ZNTAnimatedSwitch* sender) {
    if (m_feedbackGenerator) HapticFeedback::impactLight();
    // Reset before the early returns, so that one press never gives two haptics. A change without
    // a press gives no haptic but is still reported.
    m_feedbackGenerator = false;
    if (!delegate || !m_model) return;
    const auto& competition = sender == m_favoriteSwitchLeft ? m_model->competitionLeft : m_model->competitionRight;
    if (!competition) return;
    // A football competition switched in the favourite section is reported with sport id 0 but
    // with football's own name.
    delegate->didChangeFavoriteCompetition(sender->isOn(), m_model->sportId, competition->sport.sport, competition->id,
                                           competition->comp);
}

}  // namespace quorva
