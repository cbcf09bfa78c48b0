#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <QtWidgets/QWidget>

#include <optional>
#include <string>
#include <vector>

namespace quorva {

class TombraSportsReportsView;
class ZNTLabel;

// Under the matches of a validated line: the grid's reports, the date until which winnings can
// be collected, and the notices.
class TombraSportsMyBetsTableFooterView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsMyBetsTableFooterView(QWidget* parent = nullptr);

    void configure(const std::vector<TombraSportsReportUIModel>& reports, const std::optional<std::string>& limitDate,
                   bool showNoResults, bool showMoreInfos);

    QWidget* noResultsView() const { return m_noResultsView; }
    TombraSportsReportsView* reportsView() const { return m_reportsView; }
    QWidget* limitDateView() const { return m_limitDateView; }
    ZNTLabel* limitDateLabel() const { return m_limitDateLabel; }
    QWidget* moreInfosView() const { return m_moreInfosView; }

private:
    QWidget* m_noResultsView = nullptr;
    TombraSportsReportsView* m_reportsView = nullptr;
    QWidget* m_limitDateView = nullptr;
    ZNTLabel* m_limitDateLabel = nullptr;
    QWidget* m_moreInfosView = nullptr;
};

}  // namespace quorva
