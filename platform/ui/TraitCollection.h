#pragma once

namespace platform::ui {

enum class UserInterfaceStyle { light, dark };

// The environment a screen draws for; only the light or dark style matters here.
struct TraitCollection {
    UserInterfaceStyle userInterfaceStyle = UserInterfaceStyle::light;
    bool operator==(const TraitCollection&) const = default;
};

}  // namespace platform::ui
