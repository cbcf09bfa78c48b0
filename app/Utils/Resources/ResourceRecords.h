#pragma once

#include "platform/storage/Bundle.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Records of the typed resource accessors: a resource's name paired with the bundle that
// holds it. They hold no loaded object; every use looks the resource up again.

struct ColorResource {
    const platform::Bundle* bundle;
    std::string name;
};

struct ImageResource {
    const platform::Bundle* bundle;
    std::string name;  // with its folder path: "TombraSports/filters/checkboxOff"

    // The same name in bundles of the same folder; row models holding an image compare by it.
    friend bool operator==(const ImageResource& a, const ImageResource& b) {
        if (a.name != b.name) return false;
        if (!a.bundle || !b.bundle) return a.bundle == b.bundle;
        return a.bundle->resourceDirectory() == b.bundle->resourceDirectory();
    }
};

struct FileResource {
    const platform::Bundle* bundle;
    std::string name;
    std::string pathExtension;

    std::optional<std::filesystem::path> url() const { return bundle->pathForResource(name, pathExtension); }
};

struct ReuseIdentifierResource {
    std::string identifier;
    std::string cellClassName;  // the class dequeued cells are cast to
};

// The images and colours an interface file uses, checked by validation.
struct ValidationRule {
    std::vector<std::string> images;
    std::vector<std::string> colors;
};

enum class NibKind { view, tableViewCell, collectionViewCell, collectionSupplementaryView };

// An interface file by name; cell files also carry their reuse identifier.
struct NibResource {
    const platform::Bundle* bundle;
    std::optional<std::string> identifier;
    std::string name;
    NibKind kind;
    std::string className;
    std::optional<ValidationRule> validation;  // absent: the descriptor offers no validation
};

struct ViewControllerResource {
    std::string field;       // "homeViewController"
    std::string identifier;  // "HomeViewController"
    std::string className;
};

struct StoryboardResource {
    const platform::Bundle* bundle;
    std::vector<ViewControllerResource> viewControllers;
    std::string name;
    ValidationRule validation;
};

}  // namespace quorva
