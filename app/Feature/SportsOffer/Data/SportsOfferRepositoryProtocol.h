#pragma once

#include "app/Feature/SportsOffer/Data/SportsOfferDataSourceProtocol.h"

namespace quorva {

// The sports tab's offer reads as the use cases see them: the data source's operations.
class SportsOfferRepositoryProtocol : public SportsOfferDataSourceProtocol {};

}  // namespace quorva
