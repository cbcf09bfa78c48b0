/*
 * Holds a section header's data in public optionals and shows it through a title label, an
 * explanation button and a switch laid out in one row. The constructor builds the widgets with no
 * data yet, and configure() later copies a model in and rebuilds the title. Presses and switch
 * changes come back through Qt signals to the handlers at the end, which pass them to the delegate
 * if one is set. A style change looks the colours and the icon up again, using the badge flag kept
 * from the last title update.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"

#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCellDelegate.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

namespace quorva {

namespace {

constexpr int kSwitchSide = 36;
constexpr int kToolTipSide = 20;
constexpr double kBandRadius = 8;
// Between the title and the "new" badge.
const QString kBadgeGap(5, QLatin1Char(' '));

ImageResource toolTipImage() { return {&R::hostingBundle(), "Match/tooltip"}; }

}  // namespace

MatchMarketSectionTableViewCell::MatchMarketSectionTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_marketTitleLabel(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, std::nullopt, false, contentView())),
      m_favoriteSwitch(new ZNTAnimatedSwitch(contentView())),
      m_toolTipButton(new QToolButton(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_marketTitleLabel->setWordWrap(true);
    // The title takes the row up to the star before it wraps.
    m_marketTitleLabel->setAsksForOneLine(true);
    m_favoriteSwitch->setFixedSize(kSwitchSide, kSwitchSide);
    // The member is typed as QAbstractButton, which has no auto-raise. The cast holds because the
    // initializer list created a QToolButton.
    auto* toolTip = static_cast<QToolButton*>(m_toolTipButton);
    toolTip->setAutoRaise(true);
    toolTip->setIconSize(QSize(kToolTipSide, kToolTipSide));
    toolTip->setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(24, 6, 16, 6);
    layout->setSpacing(4);
    layout->addWidget(m_marketTitleLabel, 0, Qt::AlignVCenter);
    layout->addWidget(m_toolTipButton, 0, Qt::AlignVCenter);
    // The stretch takes the leftover width, so the explanation button stays beside the title while
    // the switch keeps to the right edge.
    layout->addStretch(1);
    layout->addWidget(m_favoriteSwitch, 0, Qt::AlignVCenter);

    // The press arms the haptic flag, and the value change uses it up.
    connect(m_favoriteSwitch, &QAbstractButton::pressed, this, [this] { onFavoriteSwitchTouchDown(); });
    connect(m_favoriteSwitch, &ZNTAnimatedSwitch::valueChanged, this, [this] { onFavoriteSwitchValueChanged(); });
    connect(m_toolTipButton, &QAbstractButton::clicked, this, [this] { onToolTipTouchUpInside(); });
    // Comes after the layout and connections, while the optionals are still empty: the label gets
    // no text and the explanation button stays hidden until configure().
    awakeFromNib();
}

void MatchMarketSectionTableViewCell::awakeFromNib() {
    setupAccessibility();
    m_marketTitleLabel->setText(marketTitle ? std::optional(QString::fromStdString(*marketTitle)) : std::nullopt);
    updateFavoriteAnimation();
    updateToolTipIcon();
    m_toolTipButton->setVisible(toolTipDescription.has_value());
}

// The row itself is not read out: its title, then its switch, then its button are, in that order.
void MatchMarketSectionTableViewCell::setupAccessibility() {
    setFocusPolicy(Qt::NoFocus);
    m_toolTipButton->setObjectName("vod.evidavozide.match.marketType.descriptionButton");
    m_favoriteSwitch->setObjectName("vod.evidavozide.match.marketType.favoriteSwitch");
    m_favoriteSwitch->setAccessibleName(QString::fromStdString(R::string::common::favorite()));
    setTabOrder(m_favoriteSwitch, m_toolTipButton);
}

void MatchMarketSectionTableViewCell::configure(const MarketSectionHeaderUIModel& model) {
    marketTitle = model.title;
    m_marketTitleLabel->setObjectName(QStringLiteral("vod.evidavozide.match.market.typeLabel_%1").arg(model.marketTypeId));
    identifier = model.identifier;
    m_favoriteSwitch->setIsOn(model.isFavorite, false);
    toolTipDescription = model.marketTypeDescription;
    m_toolTipButton->setVisible(toolTipDescription.has_value());
    // Reads marketTitle, so it has to follow the assignment above.
    updateTitle(model.isNew);
}

void MatchMarketSectionTableViewCell::updateTitle(bool isNew) {
    // Kept for changeEvent(), which rebuilds the title without a model at hand.
    m_isNew = isNew;
    const QString title = QString::fromStdString(marketTitle.value_or(std::string()));
    const auto titleColor = ResourceLookup::color(R::color::content_Reverse1());
    // A plain title takes the label's own colour, and a missing one clears the text. With a badge,
    // each run of the attributed text carries its own colour instead.
    if (!isNew) {
        if (titleColor) m_marketTitleLabel->setTextColor(*titleColor);
        m_marketTitleLabel->setText(marketTitle ? std::optional(title) : std::nullopt);
        return;
    }
    auto text = styledText(title, ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, titleColor, std::nullopt, false);
    // The badge sits 1 point above the title's baseline.
    TextAttributes raised;
    raised.baselineOffset = 1;
    // The gap belongs to the badge's run, so its five spaces are measured in the badge's style,
    // not the title's. Only the label is put in upper case.
    text.append(styledText(kBadgeGap + QString::fromStdString(R::string::match::marketNewLabel()).toUpper(),
                           ZNTDesignSystem::ZNTTextStyle2::text_bold_10,
                           ResourceLookup::color(R::color::content_Ternary()), std::nullopt, false, raised));
    m_marketTitleLabel->setAttributedText(text);
}

void MatchMarketSectionTableViewCell::updateFavoriteAnimation() {
    m_favoriteSwitch->setFavoriteEventAnimation();
}

void MatchMarketSectionTableViewCell::updateToolTipIcon() {
    const auto icon = ResourceLookup::image(toolTipImage(), QSize(kToolTipSide, kToolTipSide));
    const auto tint = ResourceLookup::color(R::color::content_Primary_ZNT());
    // An empty icon replaces the earlier one, so a failed lookup does not leave an image in the
    // old tint.
    if (!icon) {
        m_toolTipButton->setIcon(QIcon());
        return;
    }
    m_toolTipButton->setIcon(QIcon(QPixmap::fromImage(tint ? tintedTemplate(*icon, *tint) : *icon)));
}

void MatchMarketSectionTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    if (event->type() != QEvent::StyleChange) return;
    // The switch keeps its state; only its drawing follows the appearance.
    updateFavoriteAnimation();
    // The tint is baked into the pixmap and the colours into the title, so neither follows a new
    // style unless it is built again.
    updateToolTipIcon();
    updateTitle(m_isNew);
}

// A band in the section colour over the list's background.
void MatchMarketSectionTableViewCell::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Fills the whole cell first, because the band leaves its margins and rounded corners
    // uncovered.
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    // Inset by 8 at the sides and 2 above and below: a 358 by 46 cell gets a 342 by 42 band.
    band.addRoundedRect(QRectF(rect()).adjusted(8, 2, -8, -2), kBandRadius, kBandRadius);
    painter.fillPath(band, ResourceLookup::color(R::color::background_Ternary()).value_or(QColor()));
    // Ended before the base class paints, since a widget takes only one active painter at a time.
    painter.end();
    platform::ui::TableViewCell::paintEvent(event);
}

void MatchMarketSectionTableViewCell::onFavoriteSwitchTouchDown() { m_feedbackGenerator = true; }

void MatchMarketSectionTableViewCell::onFavoriteSwitchValueChanged() {
    if (m_feedbackGenerator) HapticFeedback::impactLight();
    // Cleared before the early return, so one press gives at most one impact, even when nothing is
    // reported.
    m_feedbackGenerator = false;
    // Tests presence, not value: an identifier of 0 is still reported.
    if (!identifier) return;
    if (delegate) delegate->onFavoriteSwitchValueChanged(m_favoriteSwitch->isOn(), *identifier);
}

void MatchMarketSectionTableViewCell::onToolTipTouchUpInside() {
    // The button is hidden without a description, but this handler is public and can be called
    // directly, so it checks again.
    if (!toolTipDescription || !marketTitle || !delegate) return;
    delegate->didTapToolTip(*marketTitle, *toolTipDescription);
}

}  // namespace quorva
