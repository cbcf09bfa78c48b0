#include "app/Utils/Views/MatchNavigationHeader.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include "designsystem/ZNTImages.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

constexpr ZNTTextStyle kMarketStyle = ZNTTextStyle::m_16_semibold_white;

}  // namespace

MatchNavigationHeader::MatchNavigationHeader(QWidget* parent)
    : QWidget(parent),
      m_marketTitle(new ZNTLabel(this)),
      m_competTitle(new ZNTLabel(this)),
      m_flagImage(new QLabel(this)),
      m_competContainer(new QWidget(this)) {
    m_marketTitle->setObjectName(QStringLiteral("vod.evidavozide.match.header.match"));
    m_flagImage->setObjectName(QStringLiteral("vod.evidavozide.match.header.flag"));
    m_competTitle->setObjectName(QStringLiteral("vod.evidavozide.match.header.compet"));
    m_marketTitle->setTextStyle(kMarketStyle);
    m_competTitle->setTextStyle(ZNTTextStyle::m_12_medium_white);
    m_marketTitle->setAlignment(Qt::AlignCenter);
    // One line as wide as the header, the name cut short when it is longer.
    m_marketTitle->setWordWrap(false);
    m_marketTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_flagImage->setFixedSize(14, 14);
    // The competition's line too: one line, cut within the header rather than wrapped.
    m_competTitle->setElidesToOneLine(true);
    m_competTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_marketTitle);
    auto* compet = new QHBoxLayout(m_competContainer);
    compet->setContentsMargins(0, 0, 0, 0);
    compet->setSpacing(8);
    compet->addWidget(m_flagImage);
    compet->addWidget(m_competTitle);
    layout->addWidget(m_competContainer, 0, Qt::AlignHCenter);
}

void MatchNavigationHeader::configure(const std::string& market, const std::string& competition,
                                      const std::string& flag) {
    m_market = QString::fromStdString(market);
    m_marketTitle->setAccessibleName(m_market);
    showMarket();
    m_competTitle->setText(QString::fromStdString(competition));
    const auto image = ZNTDesignSystem::ZNTImages::flagIcon(flag, QSize(14, 14));
    // Without a flag: no room and no gap, the name alone is centred.
    m_flagImage->setVisible(image.has_value());
    if (image) m_flagImage->setPixmap(QPixmap::fromImage(*image));
}

// The whole name asks for its width; the bar may give less.
QSize MatchNavigationHeader::sizeHint() const {
    // Glyphs have fractional widths: a width rounded down would cut the last one.
    const int name = static_cast<int>(std::ceil(QFontMetricsF(marketFont()).horizontalAdvance(m_market))) + 1;
    return {std::max(name, m_competContainer->sizeHint().width()), QWidget::sizeHint().height()};
}

void MatchNavigationHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showMarket();
}

QFont MatchNavigationHeader::marketFont() const {
    return ResourceLookup::fontAndColor(kMarketStyle).first.value_or(m_marketTitle->font());
}

void MatchNavigationHeader::showMarket() {
    const QString shown = QFontMetrics(marketFont()).elidedText(m_market, Qt::ElideRight, width());
    if (m_marketTitle->text() != shown) m_marketTitle->setText(shown);
}

}  // namespace quorva
