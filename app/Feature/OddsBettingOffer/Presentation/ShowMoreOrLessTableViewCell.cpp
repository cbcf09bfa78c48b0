/*
 * Keeps a centred button in step with an expanded or collapsed state and reports its taps with the
 * row's identifier. update() changes only the button's look: a tap works out the next state from
 * showMoreState, so code that sets up a row has to set both.
 */
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"

#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

ShowMoreOrLessTableViewCell::ShowMoreOrLessTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent), m_showMoreButton(new MoreEventsButton(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 4, 16, 4);
    layout->addWidget(m_showMoreButton, 0, Qt::AlignHCenter);
    connect(m_showMoreButton, &QAbstractButton::clicked, this, [this] { onTouchUpInsideShowMoreOrLess(); });
    // Matches the collapsed state showMoreState starts with.
    update(false);
}

void ShowMoreOrLessTableViewCell::update(bool isExpanded) {
    m_showMoreButton->update(isExpanded);
}

void ShowMoreOrLessTableViewCell::onTouchUpInsideShowMoreOrLess() {
    showMoreState = showMoreState == ShowMoreState::expanded ? ShowMoreState::collapsed : ShowMoreState::expanded;
    if (!identifier) return;
    // The button shows the new state before the delegate hears of the tap.
    update(showMoreState == ShowMoreState::expanded);
    if (delegate) delegate->showMoreOrLessTapped(*identifier);
}

}  // namespace quorva
