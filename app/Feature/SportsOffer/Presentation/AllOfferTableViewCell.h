#pragma once

#include "app/Feature/SportsOffer/Presentation/SportUIModel.h"

#include "platform/ui/TableViewCell.h"

#include <optional>

namespace quorva {

class AllOfferButton;
class AllOfferTableViewCellDelegate;

// The row under an open sport's header that opens all its offer.
class AllOfferTableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "AllOfferTableViewCell";

    explicit AllOfferTableViewCell(QWidget* parent = nullptr);

    AllOfferButton* allOfferButton() const { return m_button; }
    // Nothing without a sport.
    void didTouchUpInsideAllOffersButton();

    AllOfferTableViewCellDelegate* delegate = nullptr;
    std::optional<SportUIModel> sport;

private:
    AllOfferButton* m_button;
};

}  // namespace quorva
