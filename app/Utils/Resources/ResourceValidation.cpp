/*
 * Checks interface-file descriptors against the image and colour catalogs, and storyboard
 * controllers against a shared registry of class names. Both validate overloads run the same
 * resource check; the storyboard one then compares each controller's expected class with the
 * registered one. Checking stops at the first failure, so a result carries one error at most.
 * Controllers must be registered before their storyboard is validated, or the lookup comes back
 * empty and counts as a mismatch.
 */
#include "app/Utils/Resources/ResourceValidation.h"

#include "app/Utils/Resources/ColorCatalog.h"
#include "app/Utils/Resources/ImageCatalog.h"

namespace quorva {
namespace {

std::optional<ResourceValidationError> checkRule(const platform::Bundle& bundle, const ValidationRule& rule,
                                                 const std::string& fileName, bool isStoryboard) {
    for (const std::string& image : rule.images) {
        if (!ImageCatalog::path(bundle, image)) {
            return ResourceValidationError{"[R] Image named '" + image + "' is used in nib '" + fileName +
                                           "', but couldn't be loaded."};
        }
    }
    for (const std::string& color : rule.colors) {
        // Colours are looked up in the light appearance only, so a pass says nothing about the
        // dark variant.
        if (!ColorCatalog::color(bundle, color, Appearance::light)) {
            return ResourceValidationError{"[R] Color named '" + color + "' is used in " +
                                           (isStoryboard ? "storyboard '" : "nib '") + fileName +
                                           "', but couldn't be loaded."};
        }
    }
    return std::nullopt;
}

}  // namespace

StoryboardRegistry& StoryboardRegistry::shared() {
    // Built on the first call; the language runs this initialisation once even when several
    // threads arrive together.
    static StoryboardRegistry registry;
    return registry;
}

void StoryboardRegistry::registerViewController(const std::string& storyboard, const std::string& identifier,
                                                const std::string& className) {
    std::lock_guard lock(m_mutex);
    // Registering the same storyboard and identifier again replaces the earlier class name.
    m_classes[{storyboard, identifier}] = className;
}

std::optional<std::string> StoryboardRegistry::className(const std::string& storyboard,
                                                         const std::string& identifier) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_classes.find({storyboard, identifier});
    // The name goes out as a copy, so it stays valid once the lock is released, even if the entry
    // is then replaced.
    return it == m_classes.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<ResourceValidation::Outcome> ResourceValidation::validate(const NibResource& nib) {
    if (!nib.validation) {
        return std::nullopt;
    }
    if (auto failure = checkRule(*nib.bundle, *nib.validation, nib.name, false)) {
        return Outcome(platform::err(*failure));
    }
    return Outcome(platform::ok());
}

ResourceValidation::Outcome ResourceValidation::validate(const StoryboardResource& storyboard,
                                                         const StoryboardRegistry& registry) {
    if (auto failure = checkRule(*storyboard.bundle, storyboard.validation, storyboard.name, true)) {
        return platform::err(*failure);
    }
    for (const ViewControllerResource& controller : storyboard.viewControllers) {
        if (registry.className(storyboard.name, controller.identifier) != controller.className) {
            return platform::err(ResourceValidationError{
                "[R] ViewController with identifier '" + controller.field + "' could not be loaded from storyboard '" +
                storyboard.name + "' as '" + controller.className + "'."});
        }
    }
    return platform::ok();
}

}  // namespace quorva
