/*
 * A table row with two labels and no configure step: it is complete once constructed, and
 * afterwards only its text colour reacts to style changes.
 */
#pragma once

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

// Says there is no current promotion for now.
class PromoEmptyTableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "PromoEmptyTableViewCell";

    explicit PromoEmptyTableViewCell(QWidget* parent = nullptr);
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* descriptionLabel() const { return m_descriptionLabel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTextColor();

    // Both labels belong to Qt's parent chain, so these pointers delete nothing.
    ZNTLabel* m_titleLabel;
    ZNTLabel* m_descriptionLabel;
};

}  // namespace quorva
