#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

ShowMoreOrLessTableViewCell::ShowMoreOrLessTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent), m_showMoreButton(new QPushButton(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 4, 16, 4);
    layout->addWidget(m_showMoreButton, 0, Qt::AlignHCenter);
    m_showMoreButton->setFlat(true);
    m_showMoreButton->setFocusPolicy(Qt::NoFocus);
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_12_semibold_blue);
    if (font) m_showMoreButton->setFont(*font);
    m_showMoreButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                                        .arg(color.value_or(QColor()).name()));
    connect(m_showMoreButton, &QPushButton::clicked, this, [this] { onTouchUpInsideShowMoreOrLess(); });
    update(false);
}

void ShowMoreOrLessTableViewCell::update(bool isExpanded) {
    m_showMoreButton->setText(QString::fromStdString(isExpanded ? R::string::sports::showLess() : R::string::home::showMore()));
}

void ShowMoreOrLessTableViewCell::onTouchUpInsideShowMoreOrLess() {
    showMoreState = showMoreState == ShowMoreState::expanded ? ShowMoreState::collapsed : ShowMoreState::expanded;
    if (!identifier) return;
    update(showMoreState == ShowMoreState::expanded);
    if (delegate) delegate->showMoreOrLessTapped(*identifier);
}

}  // namespace quorva
