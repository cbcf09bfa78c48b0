#include "designsystem/core/ZNTAppearance.h"

#include <atomic>

namespace ZNTDesignSystem {
namespace {
std::atomic<bool> g_dark{false};
}

bool isDarkAppearance() {
    return g_dark.load();
}

void setDarkAppearance(bool dark) {
    g_dark.store(dark);
}

std::string darkVariantName(const std::string& name) {
    return name + "~dark";
}

}  // namespace ZNTDesignSystem
