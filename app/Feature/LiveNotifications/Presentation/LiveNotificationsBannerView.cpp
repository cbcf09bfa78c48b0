#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsBannerView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SettingsSwitch.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

LiveNotificationsBannerView::LiveNotificationsBannerView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.liveNotifications.banner"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 8, 16, 0);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.liveNotifications.banner.card"));
    auto* card = new QVBoxLayout(m_card);
    card->setContentsMargins(16, 12, 16, 12);
    card->setSpacing(8);
    m_textLabel = new QLabel(m_card);
    m_textLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.liveNotifications.banner.text"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::RichText);
    card->addWidget(m_textLabel);
    auto* toggle = new QHBoxLayout;
    m_toggleLabel = new QLabel(m_card);
    m_switch = new SettingsSwitch(m_card);
    m_switch->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.liveNotifications.banner.switch"));
    toggle->addWidget(m_toggleLabel, 1);
    toggle->addWidget(m_switch);
    card->addLayout(toggle);
    m_layout->addWidget(m_card);
    connect(m_switch, &SettingsSwitch::clicked, this, [this](bool isOn) {
        if (m_liveNotificationsSwitchDidChange) m_liveNotificationsSwitchDidChange(isOn);
    });
    applyStyle();
}

void LiveNotificationsBannerView::setBottomConstraint(int constant) {
    m_bottom = constant;
    m_layout->setContentsMargins(16, 8, 16, constant);
}

void LiveNotificationsBannerView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyStyle();
}

void LiveNotificationsBannerView::applyStyle() {
    namespace L = R::string::liveNotifications;
    CartViewStyle::setText(*m_textLabel,
                           CartStyledText{{{L::bannerTextFirstPart() + " ", ZNTTextStyle::m_14_medium_darkblue},
                                           {L::bannerTextSecondPart(), ZNTTextStyle::m_14_semibold_darkblue},
                                           {" " + L::bannerTextThirdPart(), ZNTTextStyle::m_14_medium_darkblue}}});
    CartViewStyle::setText(*m_toggleLabel, QString::fromStdString(L::bannerToggleText("en direct")), ZNTTextStyle::m_14_semibold_darkblue);
    m_card->setAttribute(Qt::WA_StyledBackground, true);
    m_card->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; }")
                              .arg(m_card->objectName(), CartViewStyle::color(R::color::background_Reverse()).name()));
}

}  // namespace quorva
