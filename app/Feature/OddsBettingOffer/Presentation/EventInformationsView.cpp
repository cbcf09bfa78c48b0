/*
 * Lays out an event's header and turns clicks on it into delegate calls. Texts, flag and pictogram
 * sit in a layout, while a transparent button covering the whole header and the star above it are
 * placed by hand on each resize. The owner fills the labels and sets the model and the delegate; a
 * click reads both at that moment, so a refilled header reports its present event. Flag and
 * pictogram remember what they show and skip the work when asked for the same again. Colours and
 * the chevron are looked up at construction and again when the style changes.
 */
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"

#include "app/Feature/OddsBettingOffer/Presentation/MoreMarketsButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SportIcon.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "designsystem/ZNTFontRegistry.h"
#include "designsystem/ZNTImages.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The whole header's tap area: draws nothing.
class FullViewButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton leaves painting to its subclasses, so an empty body keeps what lies beneath
    // visible while clicks still arrive.
    void paintEvent(QPaintEvent*) override {}
};

ZNTLabel* label(ZNTDesignSystem::ZNTTextStyle2 style, const ColorResource& color, QWidget* parent) {
    auto* label = new ZNTLabel(style, ResourceLookup::color(color), false, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Qt stacks sibling widgets in the order they are created, and members are created in the order
// the class declares them. The tap area therefore covers the labels, the flag and the more-markets
// button, and the star covers the tap area. Moving these members in the class would change which
// widget gets a click.
EventInformationsView::EventInformationsView(QWidget* parent)
    : QWidget(parent),
      m_pictoHolder(new QWidget(this)),
      m_matchLabel(label(ZNTDesignSystem::ZNTTextStyle2::text_bold_14, R::color::content_Reverse1(), this)),
      m_competitionLabel(label(ZNTDesignSystem::ZNTTextStyle2::text_medium_12, R::color::content_Reverse1(), this)),
      m_detailsLabel(label(ZNTDesignSystem::ZNTTextStyle2::text_medium_10, R::color::content_Reverse2(), this)),
      m_flagImage(new QLabel(this)),
      m_moreBetsButton(new MoreMarketsButton(this)),
      m_fullViewButton(new FullViewButton(this)),
      m_favoriteSwitch(new ZNTAnimatedSwitch(this)) {
    m_pictoHolder->setFixedSize(20, 20);
    m_flagImage->setFixedSize(kFlagSide, kFlagSide);
    m_flagImage->setScaledContents(true);

    auto* competStack = new QHBoxLayout;
    competStack->setSpacing(6);
    competStack->addWidget(m_flagImage, 0, Qt::AlignVCenter);
    competStack->addWidget(m_competitionLabel, 1);

    auto* infos = new QVBoxLayout;
    infos->setSpacing(4);
    infos->addWidget(m_matchLabel);
    infos->addLayout(competStack);
    infos->addWidget(m_detailsLabel);

    // The 8 here adds to the row's top margin of 16, so the pictogram starts 24 pixels down. The
    // stretch takes the spare height and keeps it at the top when the texts wrap.
    auto* picto = new QVBoxLayout;
    picto->setContentsMargins(0, 8, 0, 0);
    picto->addWidget(m_pictoHolder);
    picto->addStretch(1);

    auto* row = new QHBoxLayout(this);
    // Room on the right top for the star, which lies above the tap area.
    row->setContentsMargins(16, 16, 16, 4);
    row->setSpacing(8);
    row->addLayout(picto);
    row->addLayout(infos, 1);
    row->addWidget(m_moreBetsButton, 0, Qt::AlignBottom);

    m_moreBetsButton->setAttribute(Qt::WA_TransparentForMouseEvents);  // a tap reaches the header
    m_moreBetsButton->setFocusPolicy(Qt::NoFocus);
    m_moreBetsButton->setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_12));
    applyMoreBetsLook();

    // Neither the tap area nor the star belongs to the layout: resizeEvent gives them their place.
    m_fullViewButton->setFocusPolicy(Qt::NoFocus);
    m_favoriteSwitch->setFixedSize(50, 50);
    // Hidden until the owner shows it, so a header without favourites has no star.
    m_favoriteSwitch->hide();
    m_favoriteSwitch->raise();
    setupFavoriteAnimation();

    connect(m_fullViewButton, &QAbstractButton::clicked, this, [this] { onTouchUpInsideMoreMarkets(); });
    connect(m_favoriteSwitch, &ZNTAnimatedSwitch::valueChanged, this, [this] { onFavoriteSwitchValueChanged(); });

    m_matchLabel->setObjectName("vod.evidavozide.home.bet.teamlabel");
    // A long match name would wrap past the row's height: one line, cut.
    m_matchLabel->setElidesToOneLine(true);
    m_competitionLabel->setObjectName("vod.evidavozide.home.bet.complabel");
    m_detailsLabel->setObjectName("vod.evidavozide.home.bet.detaillabel");
    m_moreBetsButton->setObjectName("vod.evidavozide.home.bet.morebetsbutton");
    m_favoriteSwitch->setObjectName("vod.evidavozide.home.bet.favoritebutton");
    m_favoriteSwitch->setAccessibleName(QString::fromStdString(R::string::common::favorite()));
}

// A colour the lookup can't find becomes an invalid QColor, not an error.
void EventInformationsView::applyTextColors() {
    m_matchLabel->setTextColor(ResourceLookup::color(R::color::content_Reverse1()).value_or(QColor()));
    m_competitionLabel->setTextColor(ResourceLookup::color(R::color::content_Reverse1()).value_or(QColor()));
    m_detailsLabel->setTextColor(ResourceLookup::color(R::color::content_Reverse2()).value_or(QColor()));
}

void EventInformationsView::setupFavoriteAnimation() {
    m_favoriteSwitch->setFavoriteEventAnimation();
}

void EventInformationsView::setSportImage(std::int64_t sportId) {
    // A reused row of the same sport keeps its pictogram: loading one is most of a row's set-up
    // while a list scrolls. The pictogram follows the light and dark looks by itself.
    if (m_pictoSportImageView && m_pictoSportImageView->sportId() == sportId) return;
    // On the first call the pointer is null and the delete does nothing. Later it removes the old
    // icon from the holder, so two never overlap.
    delete m_pictoSportImageView;
    m_pictoSportImageView = new SportIcon(sportId, m_pictoHolder);
    m_pictoSportImageView->setGeometry(0, 0, 20, 20);
    m_pictoSportImageView->setObjectName(QStringLiteral("vod.evidavozide.home.bet.sportimage.%1").arg(sportId));
    // A child added to a parent already on screen stays hidden until it is shown explicitly, as
    // happens when a reused row changes sport.
    m_pictoSportImageView->show();
}

// Presence decides, not length: an empty string still shows the button. With none, the old text
// stays on the hidden button.
void EventInformationsView::setMoreBetsTitle(const std::optional<QString>& title) {
    m_moreBetsButton->setVisible(title.has_value());
    if (title) m_moreBetsButton->setText(*title);
}

void EventInformationsView::applyMoreBetsLook() {
    // Starts from the button's own palette so that its other colours are kept.
    QPalette palette = m_moreBetsButton->palette();
    palette.setColor(QPalette::ButtonText, ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor()));
    m_moreBetsButton->setPalette(palette);
    // If the image can't be found, the button keeps the icon it had.
    if (const auto chevron = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(12, 12))) {
        m_moreBetsButton->setIcon(QIcon(QPixmap::fromImage(*chevron)));
    }
}

// The code kept is unset at first, so the first call always does the lookup. It is stored before
// the result is known: a code without a flag hides the picture and isn't looked up again on the
// next call.
void EventInformationsView::setFlag(const std::string& compFlag) {
    if (m_flagCode == compFlag) return;
    m_flagCode = compFlag;
    const auto flag = ZNTDesignSystem::ZNTImages::flagIcon(compFlag, QSize(kFlagSide, kFlagSide));
    m_flagImage->setVisible(flag.has_value());
    if (flag) m_flagImage->setPixmap(QPixmap::fromImage(*flag));
}

void EventInformationsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_fullViewButton->setGeometry(rect());
    // Flush with the top right corner: in a header 390 wide, the 50-wide star starts at x = 340.
    m_favoriteSwitch->move(width() - m_favoriteSwitch->width(), 0);
    m_favoriteSwitch->raise();
}

void EventInformationsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        // The look changed: the texts take its colours (home's rows outlive a switch to dark).
        applyTextColors();
        setupFavoriteAnimation();
        applyMoreBetsLook();
    }
}

// Without a model or a delegate the tap does nothing.
void EventInformationsView::onTouchUpInsideMoreMarkets() {
    if (eventInformationsModel && delegate) delegate->didTapMoreMarkets(eventInformationsModel->eventId);
}

// The haptic tick comes even when nobody is told of the change. The state is read from the switch,
// which already holds the new value.
void EventInformationsView::onFavoriteSwitchValueChanged() {
    HapticFeedback::impactLight();
    if (eventInformationsModel && delegate) delegate->didChangeFavorite(*eventInformationsModel, m_favoriteSwitch->isOn());
}

}  // namespace quorva
