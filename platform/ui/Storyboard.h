#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Bundle;
}

namespace platform::ui {

class ViewController;

// A storyboard by name: its identified view controllers are made by the factories that the
// screens register under the storyboard's name and the controller's identifier.
class Storyboard {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    // Process-wide; a later registration under the same names replaces the earlier one.
    static void registerViewController(const std::string& storyboard, const std::string& identifier, Factory factory);
    static void unregisterViewController(const std::string& storyboard, const std::string& identifier);

    Storyboard(std::string name, const Bundle* bundle);

    const std::string& name() const { return m_name; }
    const Bundle* bundle() const { return m_bundle; }

    // A new controller on every call; null when nothing is registered under the identifier.
    std::shared_ptr<ViewController> instantiateViewController(const std::string& identifier) const;

private:
    std::string m_name;
    const Bundle* m_bundle;
};

}  // namespace platform::ui
