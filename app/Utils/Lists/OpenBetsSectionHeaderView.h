#pragma once

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

// The header of a day in the date-sectioned lists: the day's title as given.
class OpenBetsSectionHeaderView : public platform::ui::TableViewHeaderFooterView {
public:
    static constexpr const char* reuseIdentifier = "OpenBetsSectionHeaderView";

    explicit OpenBetsSectionHeaderView(QWidget* parent = nullptr);

    ZNTLabel* titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZNTLabel* m_titleLabel;
};

}  // namespace quorva
