#pragma once

#include "app/Feature/SportsOffer/Domain/SportsTrackingRepositoryProtocol.h"

namespace quorva {

// What the sports presenters report; the page and filter reports are the repository's own.
class SportsTrackingUseCaseProtocol : public SportsTrackingRepositoryProtocol {};

}  // namespace quorva
