#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"
#include "app/Utils/Buttons/MoreEventsButton.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>

namespace quorva {

class ShowMoreOrLessTableViewCellDelegate;

// The row closing an expandable block: "Voir plus" or "Voir moins".
class ShowMoreOrLessTableViewCell : public platform::ui::TableViewCell {
public:
    explicit ShowMoreOrLessTableViewCell(QWidget* parent = nullptr);

    MoreEventsButton* showMoreButton() const { return m_showMoreButton; }
    // The button's look for the block's state.
    void update(bool isExpanded);

    std::optional<std::int64_t> identifier;
    ShowMoreOrLessTableViewCellDelegate* delegate = nullptr;
    ShowMoreState showMoreState = ShowMoreState::collapsed;

    void onTouchUpInsideShowMoreOrLess();

private:
    MoreEventsButton* m_showMoreButton;
};

}  // namespace quorva
