/*
 * Builds the ticket's header as one vertical stack and fills it part by part. The constructor
 * creates each part, most of them inside hidden containers that carry their margins, and the
 * setters write the text and show the container. The big title needs more work: its font is shrunk
 * to the header's width and its brush is then computed from that font, both when a title is set
 * and on each resize. A tap on the share button is passed on through didTapShare.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

// Negative moves the shadow to the left. fitTitle adds the same distance, as a positive 6, to the
// width the title needs.
constexpr int kShadowOffset = -6;
constexpr int kCatchPhraseTopInset = 16;
constexpr int kShareButtonHeight = 40;
constexpr int kShareButtonSideRoom = 48;

// Resolves the name in the light appearance, so the header's colours don't follow the app's.
// Callers supply their own fallback for a colour that isn't found.
std::optional<QColor> lightColor(const std::string& name) {
    return ResourceLookup::color(ColorResource{&R::hostingBundle(), name}, Appearance::light);
}

// The big title: one line, its shadow drawn hard to the left in the ticket's blue, the text in
// the label's text brush (a colour or the gold gradient) over it.
class ShadowedTitle final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting entirely, so alignment and font are applied here by hand. The
    // shadow goes first because the text must cover it where the two overlap.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const QRect area = contentsRect();
        const QColor shadow = lightColor("BetShareBlue").value_or(QColor(0x15, 0x53, 0xD6));
        painter.setPen(shadow);
        painter.drawText(area.translated(kShadowOffset, 0), Qt::AlignCenter, text());
        // The pen is made from the palette's brush, not from a colour, because a gradient would be
        // lost in a plain colour. The gradient's coordinates are those of this widget, as
        // applyTitleColor computes them.
        painter.setPen(QPen(palette().brush(QPalette::WindowText), 1));
        painter.drawText(area, Qt::AlignCenter, text());
    }
};

// Wraps a label with its margins in a widget that starts hidden. Hiding the wrapper rather than
// the label takes the margins out of the stack too, so an unset part leaves no gap. With centred
// the label keeps its own width in the middle; otherwise it fills the row.
QWidget* container(QWidget* parent, QWidget* label, QMargins margins, bool centred = false) {
    auto* made = new QWidget(parent);
    auto* layout = new QHBoxLayout(made);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    if (centred) {
        layout->addWidget(label, 0, Qt::AlignHCenter);
    } else {
        layout->addWidget(label);
    }
    made->hide();
    return made;
}

ZNTLabel* centredLabel(QWidget* parent, const char* identifier, ZNTTextStyle style) {
    auto* made = BetShareTicketFrame::label(parent, identifier, style);
    made->setTextAlignment(Qt::AlignCenter);
    return made;
}

// The spacing is absolute, in pixels added after each character, so it doesn't grow with the font
// size. It changes a copy of the label's current font, so it has to come after the text style is
// applied.
void setKerning(QLabel& label, double kerning) {
    QFont font = label.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    label.setFont(font);
}

}  // namespace

BetShareHeaderView::BetShareHeaderView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.betShare.header"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);

    m_imageView = new QLabel(this);
    m_imageView->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_imageView);

    m_titleCaptionLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.header.title.caption", ZNTTextStyle::fc_16_blackitalic_white);
    m_titleCaptionLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One spaced-out line, as wide as its text.
    m_titleCaptionLabel->setWordWrap(false);
    setKerning(*m_titleCaptionLabel, kCaptionKerning);
    m_titleCaptionContainer = container(this, m_titleCaptionLabel, QMargins(0, 4, 0, 4), true);
    stack->addWidget(m_titleCaptionContainer);

    m_titleLabel = new ShadowedTitle(this);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.betShare.header.title"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic, kTitleFontSize)
                              .value_or(m_titleLabel->font()));
    // Its one line shrinks to the header's width rather than widen the ticket.
    m_titleLabel->setMinimumWidth(1);
    // Ignored makes the layout disregard the title's own width hint, which leaves fitTitle to
    // adapt the font to whatever width the header gets.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_titleLabel->hide();
    stack->addWidget(m_titleLabel);

    m_subtitleLabel = centredLabel(this, "vod.evidavozide.betShare.header.subtitle", ZNTTextStyle::fc_50_blackitalic_white);
    m_subtitleContainer = container(this, m_subtitleLabel, QMargins(0, 12, 0, 16));
    stack->addWidget(m_subtitleContainer);

    m_combiBoostLabel = centredLabel(this, "vod.evidavozide.betShare.header.combiBoost", ZNTTextStyle::fc_16_blackitalic_white);
    setKerning(*m_combiBoostLabel, kCombiBoostKerning);
    m_combiBoostContainer = container(this, m_combiBoostLabel, QMargins(0, 0, 0, 0));
    stack->addWidget(m_combiBoostContainer);

    m_catchPhraseLabel = centredLabel(this, "vod.evidavozide.betShare.header.catchPhrase", ZNTTextStyle::fc_35_blackitalic_white);
    // The face's italic capitals reach under its descent: room for the last line's feet.
    m_catchPhraseLabel->setContentsMargins(0, 0, 0, 6);
    m_catchPhraseLabelContainer = container(this, m_catchPhraseLabel, QMargins(0, kCatchPhraseTopInset, 0, 0));
    stack->addWidget(m_catchPhraseLabelContainer);

    auto* shareButtonContainer = new QWidget(this);
    auto* shareLayout = new QHBoxLayout(shareButtonContainer);
    shareLayout->setContentsMargins(0, 16, 0, 0);
    m_shareButton = new QPushButton(QString::fromStdString(R::string::betShare::share()), shareButtonContainer);
    m_shareButton->setObjectName(QStringLiteral("vod.evidavozide.betShare.header.shareButton"));
    m_shareButton->setCursor(Qt::PointingHandCursor);
    m_shareButton->setFixedHeight(kShareButtonHeight);
    m_shareButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; font-weight: 700; background: #1553D6; border: none; border-radius: 20px; padding: 0 14px; }"));
    // Without a readable icon the button simply shows its text.
    if (const auto icon = ResourceLookup::image(R::image::betShareShareIcon(), QSize(18, 18))) {
        m_shareButton->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    // Hidden while the picture is taken, it keeps its room so the ticket does not move.
    QSizePolicy policy = m_shareButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_shareButton->setSizePolicy(policy);
    shareLayout->addWidget(m_shareButton, 0, Qt::AlignHCenter);
    stack->addWidget(shareButtonContainer);
    // The callback is looked up at each click, so the owner may set or replace it after
    // construction; while it is empty a tap does nothing.
    QObject::connect(m_shareButton, &QPushButton::clicked, this, [this] {
        if (didTapShare) didTapShare();
    });
}

// The picture is shown at its own size. The name serves only to end the accessibility identifier,
// which tells which picture is shown.
void BetShareHeaderView::setImage(const QImage& image, const std::string& name) {
    m_imageView->setPixmap(QPixmap::fromImage(image));
    platform::ui::setAccessibilityIdentifier(m_imageView, "vod.evidavozide.betShare.header.image." + name);
}

// A second colour that can't be read becomes nullopt, so the title is painted in the first colour
// alone. The catch phrase's inset goes to 0 here and the other overload doesn't bring it back.
void BetShareHeaderView::setTitle(const std::string& title, const std::string& colorResource,
                                  const std::optional<std::string>& secondaryColorResource) {
    const std::optional<QColor> secondary = secondaryColorResource ? lightColor(*secondaryColorResource) : std::nullopt;
    setTitle(title, lightColor(colorResource).value_or(Qt::white), secondary);
    if (auto* layout = m_catchPhraseLabelContainer->layout()) layout->setContentsMargins(0, 0, 0, 0);
}

// The order matters: fitTitle measures the text just set, and applyTitleColor places the gradient
// with the font that fitTitle chose.
void BetShareHeaderView::setTitle(const std::string& title, const QColor& color, const std::optional<QColor>& secondaryColor) {
    m_titleLabel->setText(QString::fromStdString(title).toUpper());
    m_titleLabel->show();
    m_titleColor = color;
    m_titleSecondaryColor = secondaryColor;
    fitTitle();
    applyTitleColor();
}

void BetShareHeaderView::setSubtitle(const std::string& subtitle) {
    // The capitals are made on the QString, not on the UTF-8 bytes, so accented letters are raised
    // as well.
    m_subtitleLabel->setText(QString::fromStdString(subtitle).toUpper());
    m_subtitleContainer->show();
}

void BetShareHeaderView::setCatchPhrase(const std::string& catchPhrase) {
    m_catchPhraseLabel->setText(QString::fromStdString(catchPhrase).toUpper());
    m_catchPhraseLabelContainer->show();
}

// Unlike the other texts, this line can be hidden again: nullopt hides its container and leaves
// the old text in place, unseen.
void BetShareHeaderView::setCombiBoost(const std::optional<std::string>& combiBoost) {
    m_combiBoostContainer->setVisible(combiBoost.has_value());
    if (combiBoost) m_combiBoostLabel->setText(QString::fromStdString(*combiBoost));
}

void BetShareHeaderView::setCaption(const std::string& caption) {
    m_titleCaptionLabel->setText(QString::fromStdString(caption));
    m_titleCaptionContainer->show();
}

// Read from the live layout, so it reflects what setTitle did to the inset.
int BetShareHeaderView::catchPhraseTopInset() const {
    return m_catchPhraseLabelContainer->layout()->contentsMargins().top();
}

// Everything that depends on the width is redone here: a header 375 wide gets a button of 375 - 48
// = 327, and one under 48 gets 0 rather than a negative width. The title is fitted before it is
// coloured, as in setTitle. The minimum height comes last and is set only when it differs, so the
// resize it may cause settles.
void BetShareHeaderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_shareButton->setFixedWidth(std::max(0, width() - kShareButtonSideRoom));
    fitTitle();
    applyTitleColor();
    // The scroll area sizes the ticket from plain size hints: the header asks for the height its
    // wrapped lines need at this width, or they would be squeezed and cut.
    if (const int needed = layout()->totalHeightForWidth(width()); needed > 0 && needed != minimumHeight()) setMinimumHeight(needed);
}

void BetShareHeaderView::fitTitle() {
    // The size at which the one line fits the header's width, never above its own.
    QFont font = m_titleLabel->font();
    // Measuring starts from the full size each time; starting from the current font would keep a
    // title small after the header widens or its text gets shorter.
    font.setPixelSize(static_cast<int>(kTitleFontSize));
    const int advance = QFontMetrics(font).horizontalAdvance(m_titleLabel->text()) + std::abs(kShadowOffset);
    const int room = width();
    if (room > 0 && advance > room) {
        // The size is scaled by room over advance: with 343 of room and an advance of 700, 116 *
        // 343 / 700 = 56.8, floored to 56 so that rounding doesn't widen the line. The floor of 1
        // is there because a pixel size must be positive.
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(kTitleFontSize * room / advance))));
    }
    m_titleLabel->setFont(font);
}

void BetShareHeaderView::applyTitleColor() {
    QPalette palette = m_titleLabel->palette();
    // The plain brush also replaces a gradient left by an earlier title.
    if (!m_titleSecondaryColor) {
        palette.setBrush(QPalette::WindowText, m_titleColor);
        m_titleLabel->setPalette(palette);
        return;
    }
    // Top to bottom over the text's line, wherever the layout put it.
    const QFontMetrics metrics(m_titleLabel->font());
    // The text is centred vertically, so the gradient must start where its line does: in a label
    // 100 high with a line of 60, it runs from 20 to 80. Over the full height, the text would show
    // only the middle of the blend.
    const double top = (m_titleLabel->height() - metrics.height()) / 2.0;
    QLinearGradient gradient(0, top, 0, top + metrics.height());
    gradient.setColorAt(0, m_titleColor);
    gradient.setColorAt(1, *m_titleSecondaryColor);
    palette.setBrush(QPalette::WindowText, QBrush(gradient));
    m_titleLabel->setPalette(palette);
}

}  // namespace quorva
