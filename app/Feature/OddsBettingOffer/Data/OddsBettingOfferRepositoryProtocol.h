#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"

namespace quorva {

// The offer reads the use cases see: the data source's operations under the same names.
class OddsBettingOfferRepositoryProtocol : public OddsBettingOfferDataSourceProtocol {};

}  // namespace quorva
