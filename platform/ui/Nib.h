#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Bundle;
}

namespace platform::ui {

// Options handed to an interface file's builder, by option key.
using NibOptions = std::map<std::string, QVariant>;

// An interface file by name. Interface files are built in code: each registers, under its
// name, a builder that makes its top-level objects and connects the owner's outlets.
class Nib {
public:
    using Builder = std::function<std::vector<QObject*>(QObject* owner, const NibOptions& options)>;

    // Process-wide; a later registration under the same name replaces the earlier one.
    static void registerBuilder(const std::string& name, Builder builder);
    static void unregisterBuilder(const std::string& name);

    Nib(std::string name, const Bundle* bundle);

    const std::string& name() const { return m_name; }
    const Bundle* bundle() const { return m_bundle; }

    // The file's top-level objects, in order, owned by the caller unless the builder gave
    // them a parent; none (with a warning) when no builder has the name.
    std::vector<QObject*> instantiate(QObject* owner = nullptr, const NibOptions& options = {}) const;

private:
    std::string m_name;
    const Bundle* m_bundle;
};

}  // namespace platform::ui
