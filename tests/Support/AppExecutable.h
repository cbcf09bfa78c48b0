#pragma once

#include <string>

namespace testsupport {

// The quorva-sport executable under test: QUORVA_APP_EXECUTABLE (build define or environment).
std::string appExecutable();

}  // namespace testsupport
