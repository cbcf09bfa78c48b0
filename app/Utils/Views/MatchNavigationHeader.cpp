#include "app/Utils/Views/MatchNavigationHeader.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include "designsystem/ZNTImages.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MatchNavigationHeader::MatchNavigationHeader(QWidget* parent)
    : QWidget(parent),
      m_marketTitle(new ZNTLabel(this)),
      m_competTitle(new ZNTLabel(this)),
      m_flagImage(new QLabel(this)),
      m_competContainer(new QWidget(this)) {
    m_marketTitle->setObjectName(QStringLiteral("vod.evidavozide.match.header.match"));
    m_flagImage->setObjectName(QStringLiteral("vod.evidavozide.match.header.flag"));
    m_competTitle->setObjectName(QStringLiteral("vod.evidavozide.match.header.compet"));
    m_marketTitle->setTextStyle(ZNTTextStyle::m_16_semibold_white);
    m_competTitle->setTextStyle(ZNTTextStyle::m_12_medium_white);
    m_marketTitle->setAlignment(Qt::AlignCenter);
    m_flagImage->setFixedSize(14, 14);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_marketTitle, 0, Qt::AlignHCenter);
    auto* compet = new QHBoxLayout(m_competContainer);
    compet->setContentsMargins(0, 0, 0, 0);
    compet->setSpacing(8);
    compet->addWidget(m_flagImage);
    compet->addWidget(m_competTitle);
    layout->addWidget(m_competContainer, 0, Qt::AlignHCenter);
}

void MatchNavigationHeader::configure(const std::string& market, const std::string& competition,
                                      const std::string& flag) {
    m_marketTitle->setText(QString::fromStdString(market));
    m_competTitle->setText(QString::fromStdString(competition));
    const auto image = ZNTDesignSystem::ZNTImages::flagIcon(flag, QSize(14, 14));
    // Without a flag: no room and no gap, the name alone is centred.
    m_flagImage->setVisible(image.has_value());
    if (image) m_flagImage->setPixmap(QPixmap::fromImage(*image));
}

}  // namespace quorva
