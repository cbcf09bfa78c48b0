/*
 * Builds the one shared centre on first use and hands out the same object afterwards.
 */
#include "app/QuorvaSportAppDelegate/UserNotificationCenter.h"

namespace quorva {

UserNotificationCenter& UserNotificationCenter::current() {
    static UserNotificationCenter center;
    return center;
}

}  // namespace quorva
