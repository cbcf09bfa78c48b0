#pragma once

namespace platform {

// The scheme of the app's own web pages. A page there has an origin of its own, never a file://
// one, and reaches the files of the one folder served on its host, nothing else on the machine.
inline constexpr const char* kAppScheme = "quorva-app";

}  // namespace platform
