/*
 * Lets a floating-button model be pushed to a view without naming the concrete view class.
 */
#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonUIModel.h"

namespace quorva {

class FloatingButtonViewProtocol {
public:
    virtual ~FloatingButtonViewProtocol() = default;
    virtual void display(const FloatingButtonUIModel& model) = 0;
};

}  // namespace quorva
