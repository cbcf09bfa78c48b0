#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"
#include "platform/ui/TableViewCell.h"

#include <QtCore/QString>

#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

namespace quorva {

// The captioned figures of a slip in the code list: its summary (stake, winnings, total odds,
// multiple type, number of grids) with the combi boost of a combined slip, or one played grid.
class MyQRCodesSummaryCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit MyQRCodesSummaryCell(QWidget* parent = nullptr);
    void fill(const MyQRCodesSimpleSummaryUIModel& model);
    void fill(const MyQRCodesBoostedOddsSummaryUIModel& model);
    void fill(const MyQRCodesCombinedSummaryUIModel& model);
    void fill(const MyQRCodesMultipleSummaryUIModel& model);
    // One grid shows its stake alone, several their number and total stake.
    void fill(const MyQRCodesTombraSportSummaryUIModel& model);
    // The number of grids and the total stake, whatever the number.
    void fillMultiGrids(const MyQRCodesTombraSportSummaryUIModel& model);
    void fill(const MyQRCodesTombraSportBetUIModel& model);

    // The combi-boost block's spacing, for the tests.
    int labelsSpacing() const;

private:
    struct Figure {
        QString name;
        QString title;
        std::optional<std::string> value;
    };
    void show(const QString& name, const std::vector<Figure>& figures);

    QGridLayout* m_figures = nullptr;
    QWidget* m_combiBoostContainer = nullptr;
    QLabel* m_combiBoostPercentLabel = nullptr;
    QLabel* m_combiBoostAdditionalWinningsLabel = nullptr;
};

}  // namespace quorva
