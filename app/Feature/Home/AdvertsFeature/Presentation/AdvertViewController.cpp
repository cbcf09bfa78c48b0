/*
 * Builds one advert page and turns its taps into delegate calls. loadView creates the widgets for
 * all three offer kinds; viewDidLoad then fills them from the advert, and configureOffer shows
 * only those that match the alternative held by the variant. The advert and its position are
 * const, so a tap changes the button but never the model, and the new selection state travels to
 * the delegate as an argument. Each tap handler checks the offer kind and locks the weak delegate
 * before it reports.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/BoostedOddAdvertView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Labels/AdjustedFontSizeLabel.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Shared by the offer row, the action button and the boosted odd's background, so that their
// heights agree.
constexpr int kOfferHeight = 40;

// HexArgb writes the alpha first, so opaque white becomes "#ffffffff" and a translucent colour
// keeps its transparency in the style sheet.
QString cssColor(const ColorResource& resource, QColor fallback) {
    return ResourceLookup::color(resource).value_or(fallback).name(QColor::HexArgb);
}

}  // namespace

AdvertViewController::AdvertViewController(AdvertUIModel advert, int advertPosition)
    : m_advert(std::move(advert)), m_advertPosition(advertPosition) {}

AdvertViewController::~AdvertViewController() = default;

AdvertTrackingSelfPromotionModel AdvertViewController::trackingModel() const {
    return AdvertTrackingSelfPromotionModel::make(m_advert, m_advertPosition);
}

// The layout: the title on top, the picture under it, the offer at the bottom left; the
// background picture of a boosted odd sits behind the offer row. The carousel's page control
// lies over the bottom strip of every page and takes the taps there: the offer stays above it.
void AdvertViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("AdvertViewController"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 12, 16, ZNTPageViewController::kPageControlHeight + 4);
    layout->setSpacing(8);

    // The title shrinks its font to fit its width.
    m_titleAdvert = new AdjustedFontSizeLabel(root);
    // Qt's default text format guesses whether a string is rich text; plain text shows any markup
    // characters in a title literally.
    m_titleAdvert->setTextFormat(Qt::PlainText);
    // Ignored makes the layout disregard the label's width hint, so a long title cannot widen the
    // page and the font has a given width to fit.
    m_titleAdvert->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_titleAdvert);

    m_imageAdvert = new RemoteImageView(root);
    m_imageAdvert->setAlignment(Qt::AlignCenter);
    m_imageAdvert->setMinimumHeight(60);
    m_imageAdvert->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Until a picture arrives, the layout shows the placeholder.
    if (const auto placeholder = ResourceLookup::image(R::image::homeAdvertsPlaceholder(), QSize(48, 48))) {
        m_imageAdvert->setImage(*placeholder);
    }
    // The picture is the only stretching item of the column, so it takes the height left over by
    // the title and the fixed offer row.
    layout->addWidget(m_imageAdvert, 1);

    auto* offerRow = new QWidget(root);
    offerRow->setFixedHeight(kOfferHeight);
    // This label is a child of the row but is not added to its layout, because it has to overlap
    // the boosted odd; configureOffer places it by hand.
    m_imageBackground = new QLabel(offerRow);
    m_imageBackground->setObjectName(QStringLiteral("vod.evidavozide.advert.background"));
    auto* offerLayout = new QHBoxLayout(offerRow);
    offerLayout->setContentsMargins(0, 0, 0, 0);
    m_outcome = new AdvertOutcome(offerRow);
    m_outcome->setFixedWidth(96);
    m_ctaAdvert = new QPushButton(offerRow);
    m_ctaAdvert->setMinimumWidth(160);
    m_ctaAdvert->setFixedHeight(kOfferHeight);
    m_ctaAdvert->setCursor(Qt::PointingHandCursor);
    m_boostedOddView = new BoostedOddAdvertView(offerRow);
    m_boostedOddView->setFixedWidth(200);
    // All three offer widgets share the row. A hidden widget takes no space in a Qt layout, so the
    // visible one starts at the left edge and the final stretch absorbs the rest.
    offerLayout->addWidget(m_outcome);
    offerLayout->addWidget(m_ctaAdvert);
    offerLayout->addWidget(m_boostedOddView);
    offerLayout->addStretch(1);
    layout->addWidget(offerRow);
    setView(root);

    QObject::connect(m_outcome, &QAbstractButton::clicked, this, [this] { didTapOdds(); });
    QObject::connect(m_ctaAdvert, &QAbstractButton::clicked, this, [this] { didTapAction(); });
    // The boosted odd hands over its selection state with the tap, whereas didTapOdds toggles its
    // button itself.
    m_boostedOddView->onTapOdd = [this](bool isSelected) { didTapBoostedOdd(isSelected); };
}

void AdvertViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The page must not fill its own background, or it would cover the carousel's gradient behind
    // it.
    view()->setAttribute(Qt::WA_TranslucentBackground);
    view()->setAutoFillBackground(false);
    configure();
    setupAccessibility();
}

void AdvertViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Palettes and style sheets hold resolved colour values, so a change of appearance reaches
    // them only by looking the colours up again.
    applyColors();
}

void AdvertViewController::configure() {
    m_titleAdvert->setText(QString::fromStdString(m_advert.text));
    m_titleAdvert->setToolTip(QString::fromStdString(m_advert.text));
    configureImage();
    configureOffer();
    applyColors();
}

void AdvertViewController::applyColors() {
    // The title stands on the carousel's dark gradient in both appearances.
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_16_semibold_white);
    // A font that cannot be resolved leaves the label's current one in place, while a missing
    // colour falls back to white.
    if (font) m_titleAdvert->setFont(*font);
    QPalette palette = m_titleAdvert->palette();
    palette.setColor(QPalette::WindowText, color.value_or(Qt::white));
    m_titleAdvert->setPalette(palette);

    const auto [ctaFont, ctaColor] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_extrabold_onsecondary);
    if (ctaFont) m_ctaAdvert->setFont(*ctaFont);
    m_ctaAdvert->setStyleSheet(QStringLiteral("QPushButton { background:%1; color:%2; border:none; padding:0 16px; }")
                                   .arg(cssColor(R::color::content_Secondary(), Qt::darkGreen),
                                        ctaColor.value_or(Qt::white).name(QColor::HexArgb)));
    m_imageBackground->setStyleSheet(
        QStringLiteral("QLabel { background:%1; }").arg(cssColor(R::color::background_Primary(), Qt::white)));
}

void AdvertViewController::configureImage() {
    // Without an address nothing is requested, and the placeholder that loadView put in stays.
    if (!m_advert.image || !m_advert.image->url) return;
    m_imageAdvert->setRemoteImage(m_advert.image->url->absoluteString(),
                                  ResourceLookup::image(R::image::homeAdvertsPlaceholder()), std::nullopt, std::nullopt);
}

void AdvertViewController::configureOffer() {
    // The variant holds one alternative at a time, so at most one of these flags is true; the
    // background follows the boosted odd.
    const bool isOutcome = std::holds_alternative<OutcomeAdvertUIModel>(m_advert.offer);
    const bool isAction = std::holds_alternative<AdvertActionUIModel>(m_advert.offer);
    const bool isBoostedOdd = std::holds_alternative<BoostedOddAdvertUIModel>(m_advert.offer);
    m_outcome->setVisible(isOutcome);
    m_ctaAdvert->setVisible(isAction);
    m_boostedOddView->setVisible(isBoostedOdd);
    m_imageBackground->setVisible(isBoostedOdd);
    std::visit(Overloaded{
                   [this](const OutcomeAdvertUIModel& offer) {
                       m_outcome->configure(QString::fromStdString(offer.outcome.odds), QString(), offer.outcome.pos,
                                            offer.outcome.isValid, offer.outcome.isSelected);
                   },
                   [this](const AdvertActionUIModel& action) {
                       // A missing text gives an empty button. Upper-casing happens after the
                       // conversion to QString, so accented letters are handled as characters and
                       // not as UTF-8 bytes.
                       m_ctaAdvert->setText(QString::fromStdString(action.text.value_or("")).toUpper());
                   },
                   [this](const BoostedOddAdvertUIModel& boostedOdd) {
                       m_boostedOddView->oddBeforeLabel()->setText(QString::fromStdString(boostedOdd.coteBefore));
                       // The boosted odd's model has no position or validity, so 0 and true are
                       // passed where the plain odds button gets its outcome's values.
                       m_boostedOddView->newOddView()->configure(QString::fromStdString(boostedOdd.coteAfter), QString(),
                                                                 0, true, boostedOdd.isSelected);
                   },
               },
               m_advert.offer);
    // The background picture spans the offer row, behind the boosted odd.
    m_imageBackground->lower();
    // The width is the boosted odd view's fixed 200 plus 16, so the background reaches 16 pixels
    // past its right edge.
    m_imageBackground->setGeometry(0, 0, 216, kOfferHeight);
}

void AdvertViewController::setupAccessibility() {
    m_titleAdvert->setObjectName(QStringLiteral("vod.evidavozide.advert.title"));
    m_imageAdvert->setObjectName(QStringLiteral("vod.evidavozide.advert.image"));
    // Assistive tools get the picture's alternative text, or the advert's title when the image or
    // that text is absent.
    m_imageAdvert->setAccessibleName(QString::fromStdString(m_advert.image && m_advert.image->alt ? *m_advert.image->alt
                                                                                                  : m_advert.text));
    m_ctaAdvert->setObjectName(QStringLiteral("vod.evidavozide.advert.cta"));
}

void AdvertViewController::didTapOdds() {
    // The toggle comes first, so the button reacts even when no delegate is left, and the
    // isSelected() read below reports the new state: a tap on an unselected button sends true.
    m_outcome->setSelected(!m_outcome->isSelected(), true);
    const auto* offer = std::get_if<OutcomeAdvertUIModel>(&m_advert.offer);
    const auto delegate = m_delegate.lock();
    if (!offer || !delegate) return;
    delegate->didTapAdvertOutcome(offer->eventId, offer->marketId, offer->outcome.pos, m_outcome->isSelected(),
                                  trackingModel());
}

void AdvertViewController::didTapAction() {
    const auto* action = std::get_if<AdvertActionUIModel>(&m_advert.offer);
    const auto delegate = m_delegate.lock();
    if (!action || !delegate) return;
    delegate->didTapAdvertAction(*action, trackingModel());
}

// The model passed on is the page's const copy, whose own isSelected keeps its value from
// construction; the separate argument carries the state after the tap.
void AdvertViewController::didTapBoostedOdd(bool isSelected) {
    const auto* boostedOdd = std::get_if<BoostedOddAdvertUIModel>(&m_advert.offer);
    const auto delegate = m_delegate.lock();
    if (!boostedOdd || !delegate) return;
    delegate->didTapBoostedOdd(*boostedOdd, trackingModel(), isSelected);
}

}  // namespace quorva
