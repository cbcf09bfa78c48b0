#pragma once

#include "app/Utils/Navigation/AppScreen.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <map>
#include <memory>

namespace quorva {

// Builds the view controller for a screen the coordinator asks for, with the builder its
// feature registered. A screen with no builder, or whose builder makes nothing (a page without
// its address), is logged and made as none: the caller leaves what is shown as it is.
class AppScreenFactory {
public:
    using Builder = std::function<std::shared_ptr<platform::ui::ViewController>(const AppScreen&)>;

    void registerBuilder(AppScreen::Kind kind, Builder builder) { m_builders[kind] = std::move(builder); }
    // The screen, or none when it cannot be made.
    std::shared_ptr<platform::ui::ViewController> make(const AppScreen& screen) const;

    // The kind a view controller made here stands for.
    static std::optional<AppScreen::Kind> kindOf(const platform::ui::ViewController& controller);

private:
    std::map<AppScreen::Kind, Builder> m_builders;
};

}  // namespace quorva
