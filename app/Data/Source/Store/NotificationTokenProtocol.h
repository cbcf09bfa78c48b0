#pragma once

#include "platform/objectstore/NotificationToken.h"

namespace quorva {

// What the data sources hand out for an observation: invalidating or releasing it stops it.
using NotificationTokenProtocol = platform::NotificationToken;

}  // namespace quorva
