/*
 * The screen as the presenter sees it: for each slip the header is set first, then the model is
 * displayed. Implementers must detach before destruction, because the presenter holds a raw
 * pointer.
 */
#pragma once

#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeaderModel.h"

namespace quorva {

class TombraSportsMyBetsViewProtocol {
public:
    virtual ~TombraSportsMyBetsViewProtocol() = default;
    virtual void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) = 0;
    virtual void display(const TombraSportsMyBetsUIModel& model) = 0;
};

}  // namespace quorva
