/*
 * Sets out what the contact screen asks of its presenter: setView comes first, then load, and one
 * call for each tapped entry. An empty pointer detaches the view.
 */
#pragma once

#include "app/Feature/Menu/Presentation/ContactViewProtocol.h"

#include <memory>

namespace quorva {

class ContactPresenterProtocol {
public:
    virtual ~ContactPresenterProtocol() = default;
    virtual void setView(std::weak_ptr<ContactViewProtocol> view) = 0;
    // Builds the entries and shows them.
    virtual void load() = 0;
    virtual void call() = 0;
    virtual void openFaq() = 0;
    virtual void writeEmail() = 0;
};

}  // namespace quorva
