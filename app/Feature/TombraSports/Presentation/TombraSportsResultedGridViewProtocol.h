#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridUIModel.h"

namespace quorva {

// What the resulted-grid presenter asks of its screen.
class TombraSportsResultedGridViewProtocol {
public:
    virtual ~TombraSportsResultedGridViewProtocol() = default;
    // The rows, the header above them and the footer below.
    virtual void show(const TombraSportsResultedGridUIModel& data) = 0;
    virtual void setNavigationHeader(const TombraSportsNavigationHeaderModel& header) = 0;
};

}  // namespace quorva
