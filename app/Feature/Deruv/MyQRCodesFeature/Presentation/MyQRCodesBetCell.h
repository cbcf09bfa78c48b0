#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QWidget;

namespace quorva {

// One bet of a slip in the code list: the event, the market line and the odds, the boost of a
// boosted-odds bet, and the stake and winnings of a single bet among several.
class MyQRCodesBetCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit MyQRCodesBetCell(QWidget* parent = nullptr);
    void fill(const MyQRCodesSimpleBetUIModel& model);
    void fill(const MyQRCodesCombinedMultipleBetUIModel& model);

private:
    void fillCommon(const std::string& id, const CartStyledText& title, const CartStyledText& subtitle,
                    const CartStyledText& odds, const std::optional<CartStyledText>& boosted);

    QLabel* m_titleLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_oddsLabel = nullptr;
    QLabel* m_boostedOddsLabel = nullptr;
    QLabel* m_combiBoostImageView = nullptr;
    QWidget* m_stakeRow = nullptr;
    QLabel* m_stakeTitleLabel = nullptr;
    QLabel* m_stakeLabel = nullptr;
    QLabel* m_winningsTitleLabel = nullptr;
    QLabel* m_winningsLabel = nullptr;
};

}  // namespace quorva
