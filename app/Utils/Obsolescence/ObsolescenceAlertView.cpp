#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QBoxLayout>

namespace quorva {

namespace {
QString upper(const std::string& text) { return QString::fromStdString(text).toUpper(); }
}  // namespace

void ObsolescenceAlertView::setupView() {
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    if (const auto background = ResourceLookup::color(R::color::background_Primary())) {
        palette.setColor(QPalette::Window, *background);
    }
    content->setPalette(palette);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    m_titleLabel = new ZNTLabel(content);
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(upper(R::string::obsolescence::popupTitle()));
    platform::ui::setAccessibilityIdentifier(m_titleLabel, "vod.evidavozide.obsolescence.title");

    m_bodyLabel = new ZNTLabel(content);
    m_bodyLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_bodyLabel->setWordWrap(true);
    m_bodyLabel->setText(QString::fromStdString(R::string::obsolescence::popupBody()));
    platform::ui::setAccessibilityIdentifier(m_bodyLabel, "vod.evidavozide.obsolescence.body");

    m_understandButton = new PrimaryButton(QRect(0, 0, 294, 48));
    m_understandButton->setTitle(upper(R::string::common::understand()));
    m_understandButton->setFixedHeight(48);
    platform::ui::setAccessibilityIdentifier(m_understandButton, "vod.evidavozide.obsolescence.understand");
    QObject::connect(m_understandButton, &QAbstractButton::clicked, content, [this] { didTouchUnderstandButton(); });

    layout->addWidget(m_titleLabel);
    layout->addWidget(m_bodyLabel);
    layout->addWidget(m_understandButton);
    setContentView(content);
}

int ObsolescenceAlertView::heightForWidth(int width) const {
    return contentView() && contentView()->layout() ? contentView()->layout()->totalHeightForWidth(width) : 200;
}

void ObsolescenceAlertView::didTouchUnderstandButton() { ZNTAlertViewManager::dismiss(); }

}  // namespace quorva
