#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include "platform/core/Result.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace quorva {

struct ResourceValidationError {
    std::string description;
    bool operator==(const ResourceValidationError&) const = default;
};

// Which class each storyboard identifier builds; the screens register theirs.
class StoryboardRegistry {
public:
    static StoryboardRegistry& shared();

    void registerViewController(const std::string& storyboard, const std::string& identifier,
                                const std::string& className);
    std::optional<std::string> className(const std::string& storyboard, const std::string& identifier) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_classes;
};

// Checks that the images and colours an interface file uses can be loaded, and for
// storyboards that each identified view controller is built as its expected class.
class ResourceValidation {
public:
    using Outcome = platform::Result<platform::Unit, ResourceValidationError>;

    // Absent when the descriptor offers no validation.
    static std::optional<Outcome> validate(const NibResource& nib);
    static Outcome validate(const StoryboardResource& storyboard,
                            const StoryboardRegistry& registry = StoryboardRegistry::shared());
};

}  // namespace quorva
