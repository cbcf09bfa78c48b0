/*
 * A table row around a single title label; it starts without text, and setTitle may be called
 * again whenever the row is reused.
 */
#pragma once

#include "platform/ui/TableViewCell.h"

#include <string>

namespace quorva {

class ZNTLabel;

// A section's title, as a row.
class PromoHeaderTableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "PromoHeaderTableViewCell";

    explicit PromoHeaderTableViewCell(QWidget* parent = nullptr);
    void setTitle(const std::string& title);
    ZNTLabel* titleLabel() const { return m_titleLabel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTextColor();

    // Owned by Qt's parent chain, not by this pointer.
    ZNTLabel* m_titleLabel;
};

}  // namespace quorva
