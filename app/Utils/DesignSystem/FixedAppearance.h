#pragma once

#include "app/Utils/Resources/Appearance.h"

#include "designsystem/core/ZNTAppearance.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// While it lives, what the calling thread resolves is in `appearance`, whatever the window's.
class ScopedAppearance {
public:
    explicit ScopedAppearance(Appearance appearance) : m_override(appearance == Appearance::dark) {}

private:
    ZNTDesignSystem::AppearanceOverride m_override;
};

}  // namespace quorva

namespace quorva::FixedAppearance {

// `root` and everything inside it keep `appearance` whatever the window's look: their colours
// and images are resolved in it when the look changes and at each paint. What builds or fills
// them holds a `ScopedAppearance` of the same look.
void set(QWidget& root, Appearance appearance);

// The look fixed on the widget or on the nearest of its parents, if any.
std::optional<Appearance> of(const QWidget* widget);

}  // namespace quorva::FixedAppearance
