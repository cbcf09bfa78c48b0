/*
 * Builds the my-bets banner once, in its constructor, and paints it in a separate step so that its
 * look can change later. That step, applyStyle, writes the colours and both attributed texts from
 * the stored model, at construction and again on each palette or style change. The player's input
 * leaves through two optional callbacks: a click on the switch goes to the delegate, and a tapped
 * link goes to openUrl or, without one, to the desktop.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsBannerView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/TextViews/LinkTextView.h"
#include "app/Utils/Views/SettingsSwitch.h"

#include "platform/ui/DesktopOpener.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

namespace L = R::string::liveNotifications;

QString text(const std::string& value) { return QString::fromStdString(value); }

// A colour the lookup cannot find becomes black, so callers always have one to paint with.
QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::black)); }

// The tag's background: a straight left edge and a right edge slanted 4 points in at the bottom.
class SlantedTagBackground final : public QWidget {
public:
    using QWidget::QWidget;
    void setFill(const QColor& fill) {
        m_fill = fill;
        // Asks Qt for a repaint; without it the tag could keep its old colour until something else
        // redraws it.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        const qreal w = width();
        const qreal h = height();
        // For a tag 40 wide and 16 high the corners are (0,0), (0,16), (36,16) and (40,0).
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(0, h), QPointF(w - 4, h), QPointF(w, 0)}));
    }

private:
    QColor m_fill;
};

}  // namespace

QUrl LiveNotificationsBannerViewUIModel::settingsUrl() {
    // The length is passed along, so the conversion does not rely on a terminating null.
    return QUrl(QString::fromUtf8(ZNTWidgetCommon::AppConstants::urlScheme.data(),
                                  static_cast<int>(ZNTWidgetCommon::AppConstants::urlScheme.size())) +
                QStringLiteral("://settings/notiflive"));
}

LiveNotificationsBannerViewUIModel LiveNotificationsBannerViewUIModel::make() {
    const QString link = text(L::bannerToggleTextLink());
    // The link's words are placed in the sentence here and searched for again below, so both must
    // come from the same label.
    auto toggle = styledText(text(L::bannerToggleText(L::bannerToggleTextLink())), ZNTTextStyle::m_10_medium_darkblue);
    // Only the first occurrence is the link; a translation without it leaves the text plain.
    toggle.withLink(link, settingsUrl());
    auto banner = styledText(text(L::bannerTextFirstPart()), ZNTTextStyle::m_10_semibold_darkblue);
    banner.append(styledText(text(L::bannerTextSecondPart()), ZNTTextStyle::m_10_bold_ternary));
    banner.append(styledText(text(L::bannerTextThirdPart()), ZNTTextStyle::m_10_semibold_darkblue));
    return {std::move(toggle), std::move(banner)};
}

LiveNotificationsBannerView::LiveNotificationsBannerView(QWidget* parent)
    : QWidget(parent), m_uiModel(LiveNotificationsBannerViewUIModel::make()) {
    setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 8, 16, 0);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.card"));
    auto* stack = new QVBoxLayout(m_card);
    stack->setContentsMargins(16, 12, 16, 12);
    stack->setSpacing(4);

    m_newLabelBackground = new SlantedTagBackground(m_card);
    m_newLabelBackground->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.new"));
    auto* tag = new QHBoxLayout(m_newLabelBackground);
    // The right margin is 4 wider than the left, as much as the slant takes away at the bottom,
    // which keeps the word clear of the edge.
    tag->setContentsMargins(6, 2, 10, 2);
    m_newLabel = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_bold_10, std::nullopt, true, m_newLabelBackground);
    // The word the match screen's new markets carry.
    m_newLabel->setText(text(R::string::match::marketNewLabel()));
    m_newLabel->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.new.label"));
    tag->addWidget(m_newLabel);
    auto* tagRow = new QHBoxLayout;
    tagRow->addWidget(m_newLabelBackground);
    tagRow->addStretch(1);
    stack->addLayout(tagRow);
    stack->addSpacing(4);

    m_titleLabel = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_extrabold_14, std::nullopt, true, m_card);
    m_titleLabel->setText(text(L::headerTitle()));
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.title"));
    stack->addWidget(m_titleLabel);

    m_textLabel = new QLabel(m_card);
    m_textLabel->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.text"));
    m_textLabel->setWordWrap(true);
    // applyStyle gives this label HTML, so the format is fixed instead of being detected from the
    // text.
    m_textLabel->setTextFormat(Qt::RichText);
    stack->addWidget(m_textLabel);
    stack->addSpacing(4);

    m_toggleContainer = new QWidget(m_card);
    m_toggleContainer->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.toggle.container"));
    auto* toggleRow = new QHBoxLayout(m_toggleContainer);
    toggleRow->setContentsMargins(8, 8, 8, 8);
    toggleRow->setSpacing(8);
    m_switch = new SettingsSwitch(m_toggleContainer);
    m_switch->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.toggle"));
    toggleRow->addWidget(m_switch, 0, Qt::AlignVCenter);
    auto* toggleTexts = new QVBoxLayout;
    toggleTexts->setSpacing(2);
    m_toggleTitleLabel = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_12, std::nullopt, true, m_toggleContainer);
    m_toggleTitleLabel->setText(text(L::headerToggleTitle()));
    m_toggleTitleLabel->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.toggle.title"));
    toggleTexts->addWidget(m_toggleTitleLabel);
    m_toggleTextView = new LinkTextView(m_toggleContainer);
    m_toggleTextView->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.banner.toggle.text"));
    m_toggleTextView->removeInsets();
    m_toggleTextView->setSelectable(false);
    // openUrl is looked up at the moment of the tap, so the host may set or replace it after
    // construction.
    m_toggleTextView->onTapLink = [this](const QUrl& url) {
        if (openUrl) return openUrl(url);
        platform::ui::DesktopOpener::open(platform::Url(url.toString(QUrl::FullyEncoded).toStdString()));
    };
    toggleTexts->addWidget(m_toggleTextView);
    toggleRow->addLayout(toggleTexts, 1);
    stack->addWidget(m_toggleContainer);
    m_layout->addWidget(m_card);

    // The delegate is also looked up at each click: one set later still counts, and without one
    // the click is simply not reported.
    connect(m_switch, &SettingsSwitch::clicked, this, [this](bool isOn) {
        if (m_liveNotificationsSwitchDidChange) m_liveNotificationsSwitchDidChange(isOn);
    });
    // Must stay last: it writes to the labels, the text view and the containers created above.
    applyStyle();
}

void LiveNotificationsBannerView::setBottomConstraint(int constant) {
    m_bottom = constant;
    // Qt sets the four margins together, so the other three repeat the constructor's values: a
    // constant of 12 gives 16, 8, 16, 12.
    m_layout->setContentsMargins(16, 8, 16, constant);
}

void LiveNotificationsBannerView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // applyStyle puts its style sheets on the card and the toggle container, not on the banner. A
    // sheet set on the banner itself would raise StyleChange here again and start a loop.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyStyle();
}

void LiveNotificationsBannerView::applyStyle() {
    m_textLabel->setText(m_uiModel.bannerTextLabelAttributedString.toHtml());
    m_uiModel.toggleTextLabelAttributedString.writeTo(*m_toggleTextView->document());
    const QColor reverse = color(R::color::content_Reverse1());
    m_titleLabel->setTextColor(reverse);
    m_toggleTitleLabel->setTextColor(reverse);
    // The page's colour on the tag: white on the light look's blue, the dark page on the dark look's
    // lighter blue (white on it read at 2.7:1).
    m_newLabel->setTextColor(color(R::color::background_Primary()));
    // The attribute lets a plain widget paint the background of its style sheet. The selector
    // matches the object name, so the widgets inside the card do not take over the fill and the
    // rounding. It compares the name as a property because the dots in it would be read as class
    // separators after a "#".
    m_card->setAttribute(Qt::WA_StyledBackground, true);
    m_card->setStyleSheet(QStringLiteral("QWidget[objectName=\"%1\"] { background: %2; border-radius: 8px; }")
                              .arg(m_card->objectName(), color(R::color::background_Reverse()).name()));
    // The cast holds because the constructor puts nothing else in this member; the header can only
    // name it as a QWidget, since the class is local to this source.
    static_cast<SlantedTagBackground*>(m_newLabelBackground)->setFill(color(R::color::content_Primary_ZNT()));
    m_toggleContainer->setAttribute(Qt::WA_StyledBackground, true);
    QColor toggleBackground = color(R::color::background_Primary());
    toggleBackground.setAlphaF(0.55f);
    // HexArgb keeps the transparency, which the plain name() would drop: white at 0.55 becomes
    // #8cffffff.
    m_toggleContainer->setStyleSheet(QStringLiteral("QWidget[objectName=\"%1\"] { background: %2; border-radius: 4px; }")
                                         .arg(m_toggleContainer->objectName(), toggleBackground.name(QColor::HexArgb)));
}

}  // namespace quorva
