#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QGraphicsOpacityEffect;

namespace quorva {

class TombraSportsReportColumnsLayout;
class ZNTLabel;

// One rank of the reports table: the indicator bar at its leading edge, then its rank, its
// winners and its amount in the table's three columns.
class TombraSportsReportLineView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsReportLineView(QWidget* parent = nullptr);

    void configure(const TombraSportsReportUIModel& report);

    QWidget* indicatorView() const { return m_indicatorView; }
    double indicatorOpacity() const;
    ZNTLabel* reportLabel() const { return m_reportLabel; }
    ZNTLabel* winnersLabel() const { return m_winnersLabel; }
    ZNTLabel* amountLabel() const { return m_amountLabel; }
    // The rank column at least that wide (the table's columns line up).
    void setRankMinimumWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_indicatorView;
    QPointer<QGraphicsOpacityEffect> m_indicatorOpacity;
    QPointer<ZNTLabel> m_reportLabel;
    QPointer<ZNTLabel> m_winnersLabel;
    QPointer<ZNTLabel> m_amountLabel;
    TombraSportsReportColumnsLayout* m_columns = nullptr;
};

}  // namespace quorva
