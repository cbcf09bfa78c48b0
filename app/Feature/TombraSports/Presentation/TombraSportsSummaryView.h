#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <QtWidgets/QWidget>

namespace quorva {

class ZNTLabel;

// The stake strips under the play grid: the error strip when the line on screen is over its
// limits, the line's stake, doubles and triples, and the total of all started lines. Each strip
// is 35 high; a hidden one takes no room. The owner decides which are shown.
class TombraSportsSummaryView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsSummaryView(QWidget* parent = nullptr);

    void configureBet(const TombraSportsBetSummaryUIModel& summary);
    void configureGlobal(const TombraSportsSummaryUIModel& summary, bool isStakeHidden);
    QWidget* errorView() const { return m_errorView; }
    QWidget* betSummaryView() const { return m_betView; }
    QWidget* globalSummaryView() const { return m_globalView; }
    // Colours follow the appearance.
    void applyColours();

private:
    QWidget* m_errorView = nullptr;
    QWidget* m_betView = nullptr;
    QWidget* m_globalView = nullptr;
    ZNTLabel* m_stakeLabel = nullptr;
    ZNTLabel* m_doubleLabel = nullptr;
    ZNTLabel* m_tripleLabel = nullptr;
    ZNTLabel* m_totalStakeTitle = nullptr;
    ZNTLabel* m_totalStake = nullptr;
};

}  // namespace quorva
