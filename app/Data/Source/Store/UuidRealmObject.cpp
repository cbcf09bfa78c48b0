/*
 * Gives stored objects their default id, generated anew at each call.
 */
#include "app/Data/Source/Store/UuidRealmObject.h"

#include "platform/core/Uuid.h"

namespace quorva {

std::string UuidRealmObject::makeId() { return platform::makeUuidString(); }

}  // namespace quorva
