#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingRepositoryProtocol.h"

namespace quorva {

// What the code screens' presenters hold: the repository's operations, each forwarded as it is.
class MyQRCodesTrackingUseCaseProtocol : public MyQRCodesTrackingRepositoryProtocol {};

}  // namespace quorva
