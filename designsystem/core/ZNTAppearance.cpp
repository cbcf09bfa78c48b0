/*
 * Resolves the look from a process-wide atomic flag, unless the calling thread has set its own
 * override.
 */
#include "designsystem/core/ZNTAppearance.h"

#include <atomic>

namespace ZNTDesignSystem {
namespace {
std::atomic<bool> g_dark{false};
thread_local std::optional<bool> t_override;
}  // namespace

bool isDarkAppearance() {
    return t_override.value_or(g_dark.load());
}

// Saves the outer override, possibly empty, for the destructor to restore; scopes must therefore
// close in reverse order on their own thread.
AppearanceOverride::AppearanceOverride(bool dark) : m_previous(t_override) { t_override = dark; }

AppearanceOverride::~AppearanceOverride() { t_override = m_previous; }

void setDarkAppearance(bool dark) {
    g_dark.store(dark);
}

std::string darkVariantName(const std::string& name) {
    return name + "~dark";
}

}  // namespace ZNTDesignSystem
