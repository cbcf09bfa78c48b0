#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleSettingsAlertView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QBoxLayout>

namespace quorva {

void PointOfSaleSettingsAlertView::setupView() {
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    if (const auto background = ResourceLookup::color(R::color::background_Primary())) palette.setColor(QPalette::Window, *background);
    content->setPalette(palette);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    m_titleLabel = new ZNTLabel(content);
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsTitle()));
    platform::ui::setAccessibilityIdentifier(m_titleLabel, "vod.evidavozide.zntmap.settings.title");
    m_bodyLabel = new ZNTLabel(content);
    m_bodyLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_bodyLabel->setWordWrap(true);
    m_bodyLabel->setText(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsText()));
    platform::ui::setAccessibilityIdentifier(m_bodyLabel, "vod.evidavozide.zntmap.settings.body");

    m_goToSettingsButton = new PrimaryButton(QRect(0, 0, 294, 48));
    m_goToSettingsButton->setTitle(QString::fromStdString(R::string::pointOfSaleMap::popupSettingsGo()).toUpper());
    m_goToSettingsButton->setFixedHeight(48);
    platform::ui::setAccessibilityIdentifier(m_goToSettingsButton, "vod.evidavozide.zntmap.settings.go");
    QObject::connect(m_goToSettingsButton, &QAbstractButton::clicked, content, [this] { didTouchGoToSettingsButton(); });
    m_cancelButton = new SecondaryButton;
    m_cancelButton->setTitle(QString::fromStdString(R::string::common::cancel()).toUpper());
    m_cancelButton->setFixedHeight(48);
    platform::ui::setAccessibilityIdentifier(m_cancelButton, "vod.evidavozide.zntmap.settings.cancel");
    QObject::connect(m_cancelButton, &QAbstractButton::clicked, content, [this] { didTouchCancelButton(); });

    layout->addWidget(m_titleLabel);
    layout->addWidget(m_bodyLabel);
    layout->addWidget(m_goToSettingsButton);
    layout->addWidget(m_cancelButton);
    setContentView(content);
}

int PointOfSaleSettingsAlertView::heightForWidth(int width) const {
    return contentView() && contentView()->layout() ? contentView()->layout()->totalHeightForWidth(width) : 240;
}

void PointOfSaleSettingsAlertView::didTouchCancelButton() { ZNTAlertViewManager::dismiss(); }

void PointOfSaleSettingsAlertView::didTouchGoToSettingsButton() {
    // The callback may outlive this pop-up, which the dismissal deletes.
    auto onGoToSettings = m_onGoToSettings;
    ZNTAlertViewManager::dismiss();
    if (onGoToSettings) onGoToSettings();
}

}  // namespace quorva
