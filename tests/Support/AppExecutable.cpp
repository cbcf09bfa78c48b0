/*
 * Finds the program to test, letting the QUORVA_APP_EXECUTABLE environment variable win over the
 * path compiled in by the build.
 */
#include "tests/Support/AppExecutable.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

std::string appExecutable() {
    if (const char* path = std::getenv("QUORVA_APP_EXECUTABLE")) return path;
#ifdef QUORVA_APP_EXECUTABLE
    return QUORVA_APP_EXECUTABLE;
#else
    throw std::runtime_error("QUORVA_APP_EXECUTABLE is not set");
#endif
}

}  // namespace testsupport
