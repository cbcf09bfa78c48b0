/*
 * The presenter's way back to the screen: a finished model goes in through display.
 */
#pragma once

#include "app/Feature/Menu/Presentation/ContactUIModel.h"

namespace quorva {

class ContactViewProtocol {
public:
    virtual ~ContactViewProtocol() = default;
    virtual void display(const ContactUIModel& model) = 0;
};

}  // namespace quorva
