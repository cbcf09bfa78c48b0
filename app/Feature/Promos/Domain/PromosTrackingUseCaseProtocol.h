#pragma once

#include "app/Feature/Promos/Domain/PromosTrackingRepositoryProtocol.h"

namespace quorva {

// The same hits as the repository, for the presenter.
class PromosTrackingUseCaseProtocol : public PromosTrackingRepositoryProtocol {};

}  // namespace quorva
