#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <array>

class QVBoxLayout;

namespace quorva {

class TombraSportsReportColumnsLayout;
class TombraSportsReportLineView;
class ZNTLabel;

// The table of estimated (or paid) ranks: a row of three column titles, then four lines, one
// per rank shown; ranks past the fourth are not shown.
class TombraSportsReportsView : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t kLineCount = 4;

    explicit TombraSportsReportsView(QWidget* parent = nullptr);

    void configure(const std::vector<TombraSportsReportUIModel>& reports);
    // Each rank text on one line, its column as wide as the widest shown needs.
    void setRanksOnOneLine(bool oneLine);

    QWidget* headerView() const { return m_headerView; }
    const std::array<TombraSportsReportLineView*, kLineCount>& lines() const { return m_lines; }

private:
    QPointer<QWidget> m_headerView;
    std::array<TombraSportsReportLineView*, kLineCount> m_lines{};
    TombraSportsReportColumnsLayout* m_titles = nullptr;
    bool m_ranksOnOneLine = false;

    void fitRankColumn();
};

}  // namespace quorva
