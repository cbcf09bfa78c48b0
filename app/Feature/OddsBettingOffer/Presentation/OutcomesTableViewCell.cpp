/*
 * Builds a fixed grid of outcome buttons, with their shares on the line below, and fills it again
 * at each configureOutcomes(). The two vectors run in parallel: index i is the same column in
 * both, and in the outcomes passed in. The event and market ids kept by configureOutcomes() are
 * what a later tap reports to the delegate.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"

#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomePercent.h"
#include "app/Feature/OddsBettingOffer/Presentation/TemplatesTableViewCellDelegate.h"

#include <QtWidgets/QGridLayout>

namespace quorva {

OutcomesTableViewCell::OutcomesTableViewCell(int columns, QWidget* parent) : platform::ui::TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QGridLayout(contentView());
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);
    for (int column = 0; column < columns; ++column) {
        auto* button = new BaseOutcome(contentView());
        auto* percent = new OutcomePercent(contentView());
        // A hidden button keeps its column, so that the others stay in place; a hidden share
        // keeps its line (most rows show none: hidden, it costs a list no paint or show).
        for (QWidget* part : {static_cast<QWidget*>(button), static_cast<QWidget*>(percent)}) {
            QSizePolicy policy = part->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            part->setSizePolicy(policy);
        }
        layout->addWidget(button, 0, column);
        layout->addWidget(percent, 1, column);
        // Equal stretches share the width evenly, whatever the length of the labels.
        layout->setColumnStretch(column, 1);
        connect(button, &QAbstractButton::clicked, this, [this, button] { onTouchUpInsideOutcome(button); });
        m_outcomeViews.push_back(button);
        m_percentageViews.push_back(percent);
    }
}

void OutcomesTableViewCell::configureOutcomes(const std::vector<std::optional<OutcomeUIModel>>& outcomes,
                                              std::int64_t event, std::int64_t market) {
    eventId = event;
    marketId = market;
    for (std::size_t i = 0; i < m_outcomeViews.size(); ++i) {
        auto* button = m_outcomeViews[i];
        auto* percent = m_percentageViews[i];
        // Columns past the end of the list count as absent, and entries past the last column are
        // ignored. The pointer looks into the caller's vector, so it must not outlive this call.
        const auto* entry = i < outcomes.size() && outcomes[i] ? &*outcomes[i] : nullptr;
        if (entry) {
            button->configure(QString::fromStdString(entry->odds), QString::fromStdString(entry->lib), entry->pos,
                              entry->isValid, entry->isSelected);
            // Needed when an earlier call hid this button for want of an entry.
            button->setVisible(true);
            percent->configure(entry->percent);
            percent->setVisible(entry->percent.has_value());
        } else {
            button->setVisible(false);
            percent->configure(std::nullopt);
            percent->setVisible(false);
        }
    }
}

void OutcomesTableViewCell::onTouchUpInsideOutcome(BaseOutcome* sender) {
    // Toggled before the checks, so the button changes even with no delegate or ids set, and
    // isSelected() below already gives the new state.
    sender->setSelected(!sender->isSelected(), true);
    if (!marketId || !eventId || !delegate) return;
    // The market goes first here, while configureOutcomes() takes the event first; both are plain
    // integers, so the compiler would not notice a swap.
    delegate->didTapOutcome(*marketId, *eventId, sender->pos(), sender->isSelected());
}

}  // namespace quorva
