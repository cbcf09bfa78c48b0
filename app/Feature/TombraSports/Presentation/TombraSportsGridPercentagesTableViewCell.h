#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

#include <QtWidgets/QWidget>

#include <vector>

namespace quorva {

// The players' share of each outcome of a match, as bars under its selectors; the single
// leader's bar is coloured.
class TombraSportsGridPercentagesTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsGridPercentagesTableViewCell(QWidget* parent = nullptr);

    void configure(const TombraSportsEventPercentageUIModel& model);
    // Index of the outcome whose bar is coloured: the one outcome holding the maximum, none on a tie.
    static std::optional<std::size_t> leader(const std::vector<TombraOutcomeUIModel>& outcomes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TombraOutcomeUIModel> m_outcomes;
};

}  // namespace quorva
