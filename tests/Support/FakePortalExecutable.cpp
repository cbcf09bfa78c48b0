/*
 * Gives tests the portal program's path: a set environment variable wins over the build define,
 * and with neither it throws.
 */
#include "tests/Support/DesktopPortalBus.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

std::string fakePortalExecutable() {
    if (const char* path = std::getenv("QUORVA_FAKE_PORTAL_EXECUTABLE")) return path;
#ifdef QUORVA_FAKE_PORTAL_EXECUTABLE
    return QUORVA_FAKE_PORTAL_EXECUTABLE;
#else
    throw std::runtime_error("QUORVA_FAKE_PORTAL_EXECUTABLE is not set");
#endif
}

}  // namespace testsupport
