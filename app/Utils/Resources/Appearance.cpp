#include "app/Utils/Resources/Appearance.h"

#include <atomic>

namespace quorva {
namespace {
std::atomic<Appearance> g_appearance{Appearance::light};
}

Appearance currentAppearance() {
    return g_appearance.load();
}

void setCurrentAppearance(Appearance appearance) {
    g_appearance.store(appearance);
}

}  // namespace quorva
