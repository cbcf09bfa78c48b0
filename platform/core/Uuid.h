#pragma once

#include <string>

namespace platform {

// A random version-4 UUID in upper-case text, "XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX".
std::string makeUuidString();

}  // namespace platform
