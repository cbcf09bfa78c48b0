#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonDomainModel.h"
#include "platform/reactive/Publisher.h"

namespace quorva {

class FloatingButtonUseCaseProtocol {
public:
    virtual ~FloatingButtonUseCaseProtocol() = default;
    // The button's state after every change of either cart, without consecutive repeats.
    virtual platform::Publisher<FloatingButtonDomainModel> observeFloatingButton() = 0;
    virtual FloatingButtonDomainModel getFloatingButton() = 0;
};

}  // namespace quorva
