/*
 * What the presenter can ask of its screen: one call sets the navigation header, the other shows a
 * whole new value of the slip.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

namespace quorva {

class TombraSportsMyGridsViewProtocol {
public:
    virtual ~TombraSportsMyGridsViewProtocol() = default;
    virtual void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) = 0;
    virtual void display(const TombraSportsPlayGridUIModel& data) = 0;
};

}  // namespace quorva
