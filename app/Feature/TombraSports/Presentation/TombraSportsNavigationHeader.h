#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <optional>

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
    ZNTLabel* gridNumber() const { return m_gridNumber; }

protected:
    // The two styles of the number line take the appearance's colours again.
    void changeEvent(QEvent* event) override;

private:
    ZNTLabel* m_gridType = nullptr;
    ZNTLabel* m_gridNumber = nullptr;
    std::optional<TombraSportsNavigationHeaderModel> m_model;
};

}  // namespace quorva
