#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/MarketRowUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <cstdint>
#include <optional>
#include <string>

class QAbstractButton;

namespace quorva {

class MatchMarketSectionTableViewCellDelegate;
class ZNTAnimatedSwitch;
class ZNTLabel;

// The header row of a market-type section in the match screen: the type's title (with a badge
// when the type is new), its explanation button and its favourite switch. The cell only reports
// the switch and the button; the screen stores the favourite and shows the explanation.
class MatchMarketSectionTableViewCell : public platform::ui::TableViewCell {
public:
    explicit MatchMarketSectionTableViewCell(QWidget* parent = nullptr);

    // Fills every field again, so a reused cell keeps nothing of its previous row.
    void configure(const MarketSectionHeaderUIModel& model);

    ZNTLabel* marketTitleLabel() const { return m_marketTitleLabel; }
    ZNTAnimatedSwitch* favoriteSwitch() const { return m_favoriteSwitch; }
    QAbstractButton* toolTipButton() const { return m_toolTipButton; }

    std::optional<std::int64_t> identifier;
    std::optional<std::string> toolTipDescription;
    std::optional<std::string> marketTitle;
    MatchMarketSectionTableViewCellDelegate* delegate = nullptr;

    void onFavoriteSwitchTouchDown();
    void onFavoriteSwitchValueChanged();
    void onToolTipTouchUpInside();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void awakeFromNib();
    void setupAccessibility();
    void updateTitle(bool isNew);
    void updateFavoriteAnimation();
    void updateToolTipIcon();

    ZNTLabel* m_marketTitleLabel;
    ZNTAnimatedSwitch* m_favoriteSwitch;
    QAbstractButton* m_toolTipButton;
    // Between a switch's touch-down and its next value change only.
    bool m_feedbackGenerator = false;
    bool m_isNew = false;
};

}  // namespace quorva
