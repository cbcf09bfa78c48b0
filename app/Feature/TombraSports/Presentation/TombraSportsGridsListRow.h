#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <QtWidgets/QPushButton>

namespace quorva {

// One grid of a list of grids: its type, its detail line and its jackpot, tapped as a whole.
class TombraSportsGridsListRow : public QPushButton {
    Q_OBJECT
public:
    TombraSportsGridsListRow(const TombraSportsGridsListUIModel& grid, const QString& identifier, QWidget* parent);
};

}  // namespace quorva
