#pragma once

#include "app/Feature/Privacy/Presentation/PrivacyPopinViewProtocol.h"
#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"

#include "platform/core/Url.h"

#include <memory>

namespace quorva {

class PrivacyPopinPresenterProtocol {
public:
    virtual ~PrivacyPopinPresenterProtocol() = default;
    // Not owned; set while the screen shows.
    virtual void attachView(PrivacyPopinViewProtocol* view) = 0;
    virtual void detachView() = 0;
    // The pop-in is about to show.
    virtual void viewWillAppear() = 0;
    virtual void acceptAll() = 0;
    virtual void configure() = 0;
    // A link of the pop-in's texts.
    virtual void didTapLink(const platform::Url& url) = 0;
    // Set once the pop-in's own coordinator exists; kept.
    virtual void setCoordinator(std::shared_ptr<PrivacyCoordinatorProtocol> coordinator) = 0;
};

}  // namespace quorva
