/*
 * Shows one wrapped section title in a row without selection. The constructor lays out an empty
 * label, setTitle fills it, and a style change resolves the colour again while leaving the text
 * alone.
 */
#include "app/Feature/Promos/Presentation/PromoHeaderTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>

#include <QtWidgets/QVBoxLayout>

namespace quorva {

PromoHeaderTableViewCell::PromoHeaderTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_titleLabel(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::title_blackItalic_18, std::nullopt, true, contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.promos.section.title"));
    m_titleLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(contentView());
    // With 20 above and 4 below, the title sits closer to the rows it introduces than to those
    // before it.
    layout->setContentsMargins(16, 20, 16, 4);
    layout->addWidget(m_titleLabel);
    applyTextColor();
}

void PromoHeaderTableViewCell::applyTextColor() {
    m_titleLabel->setTextColor(ResourceLookup::color(R::color::content_Reverse1()).value_or(Qt::black));
}

void PromoHeaderTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    // The text follows light and dark.
    if (event->type() == QEvent::StyleChange) applyTextColor();
}

// The whole text is replaced, so a reused row needs no clearing before its next title.
void PromoHeaderTableViewCell::setTitle(const std::string& title) { m_titleLabel->setText(QString::fromStdString(title)); }

}  // namespace quorva
