/*
 * Reads the version texts from the bundle and replaces a missing or non-text entry with "0", or
 * with an empty text for the release identifier.
 */
#include "app/Feature/SplashScreen/Data/VersionRepository.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// A null pointer means the key is absent. A JSON number counts as absent too, because
// get<std::string> would throw on it.
std::optional<std::string> textAt(const platform::JsonValue* value) {
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

std::string VersionRepository::appVersion() const {
    return textAt(m_bundle.object("CFBundleShortVersionString")).value_or("0");
}

std::string VersionRepository::releaseId() const {
    const platform::JsonValue* configuration = m_bundle.object("ProjectConfiguration");
    if (configuration == nullptr || !configuration->is_object()) return {};
    const auto found = configuration->find("ReleaseId");
    return found == configuration->end() ? std::string() : textAt(&*found).value_or("");
}

std::string VersionRepository::buildNumber() const { return textAt(m_bundle.object("CFBundleVersion")).value_or("0"); }

}  // namespace quorva
