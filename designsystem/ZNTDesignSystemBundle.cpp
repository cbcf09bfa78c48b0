/*
 * Resolves the resource folder on each call: a subfolder of QUORVA_BUNDLE_DIR when that is set,
 * otherwise the compiled-in path.
 */
#include "designsystem/ZNTDesignSystemBundle.h"

#include <cstdlib>

namespace ZNTDesignSystem {

std::filesystem::path ZNTDesignSystemBundle::resourcesDirectory() {
    if (const char* bundle = std::getenv("QUORVA_BUNDLE_DIR")) {
        return std::filesystem::path(bundle) / "designsystem";
    }
    return ZNT_DESIGN_SYSTEM_RESOURCES_DIR;
}

}  // namespace ZNTDesignSystem
