#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace quorva {

class ZNTLabel;

// The two-line title of a screen showing one grid: the type in capitals, then the grid number
// and the jackpot when the grid has one.
class TombraSportsNavigationHeader : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsNavigationHeader(QWidget* parent = nullptr);

    void configure(const TombraSportsNavigationHeaderModel& model);
    ZNTLabel* gridType() const { return m_gridType; }
    QLabel* gridNumber() const { return m_gridNumber; }

private:
    ZNTLabel* m_gridType = nullptr;
    QLabel* m_gridNumber = nullptr;
};

}  // namespace quorva
