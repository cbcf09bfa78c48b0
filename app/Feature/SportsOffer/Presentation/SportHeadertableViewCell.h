#pragma once

#include "app/Feature/SportsOffer/Presentation/SportSectionHeaderUIModel.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace quorva {

class SportHeadertableViewCellDelegate;
class ZNTLabel;

// The first row of a sports-list section: pictogram, title and a chevron that turns at once
// when the row is tapped, before the screen rebuilds its rows.
class SportHeadertableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "SportHeaderTableViewCell";
    // The sport's pictogram's side.
    static constexpr int kIconSide = 24;

    explicit SportHeadertableViewCell(QWidget* parent = nullptr);

    void configure(const SportSectionHeaderUIModel& header);
    // The space under the row's content: 8 for the favourite section, 1 for a sport.
    void setBottomSpacing(int spacing);
    void onTouchUpInsideExpandOrCollapse();

    QLabel* sportImage() const { return m_sportImage; }
    ZNTLabel* sportLabel() const { return m_sportLabel; }
    QLabel* chevronImage() const { return m_chevronImage; }
    int bottomSpacing() const;

    ExpandState isExpanded = ExpandState::collapsed;
    SportHeadertableViewCellDelegate* delegate = nullptr;
    std::optional<std::int64_t> identifier;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateChevron();

    QLabel* m_sportImage;
    ZNTLabel* m_sportLabel;
    QLabel* m_chevronImage;
    QVBoxLayout* m_layout;
};

}  // namespace quorva
