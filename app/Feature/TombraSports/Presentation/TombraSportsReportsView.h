#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <QtWidgets/QWidget>

#include <array>

class QVBoxLayout;

namespace quorva {

// The table of estimated (or paid) ranks: a header of three titles, then one line per rank
// with its indicator bar, its winners and its amount.
class TombraSportsReportsView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsReportsView(QWidget* parent = nullptr);

    void configure(const std::vector<TombraSportsReportUIModel>& reports);
    const std::vector<TombraSportsReportUIModel>& reports() const { return m_reports; }

private:
    QVBoxLayout* m_lines = nullptr;
    std::vector<TombraSportsReportUIModel> m_reports;
};

}  // namespace quorva
