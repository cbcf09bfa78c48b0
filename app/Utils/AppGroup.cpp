/*
 * Turns the identifier declared in the bundle into the shared container's location, passing
 * absence on from step to step. The path overload goes through the URL overload, so both agree on
 * when there is no container. The calls without arguments feed the explicit ones the cached
 * identifier and newly made platform paths.
 */
#include "app/Utils/AppGroup.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

constexpr const char* kIdentifierKey = "ZNTAppGroupIdentifier";

}  // namespace

const std::optional<std::string>& AppGroup::identifier() {
    // An absent identifier is cached as well: the main bundle is not asked again in this process.
    static const std::optional<std::string> value = identifier(platform::Bundle::main());
    return value;
}

std::optional<platform::Url> AppGroup::containerURL() {
    return containerURL(identifier(), platform::PlatformPaths());
}

std::optional<std::string> AppGroup::containerPath() {
    return containerPath(identifier(), platform::PlatformPaths());
}

std::optional<std::string> AppGroup::identifier(const platform::Bundle& bundle) {
    const auto* value = bundle.object(kIdentifierKey);
    // The type is checked first because get<std::string>() throws on a JSON value that is no
    // string.
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<platform::Url> AppGroup::containerURL(const std::optional<std::string>& identifier,
                                                    const platform::PlatformPaths& paths) {
    if (!identifier) return std::nullopt;
    const auto container = paths.appGroupContainer(*identifier);
    if (!container) return std::nullopt;
    return platform::Url::fromFilePath(*container);
}

std::optional<std::string> AppGroup::containerPath(const std::optional<std::string>& identifier,
                                                   const platform::PlatformPaths& paths) {
    const auto url = containerURL(identifier, paths);
    if (!url) return std::nullopt;
    const auto path = url->filePath();
    if (!path) return std::nullopt;
    return path->string();
}

}  // namespace quorva
