#pragma once

#include "platform/storage/JsonValue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The app bundle: a resource folder with an information dictionary in "Info.json".
class Bundle {
public:
    static constexpr std::string_view kInfoFileName = "Info.json";

    // Reads the information dictionary once, here.
    explicit Bundle(std::filesystem::path resourceDirectory);

    // QUORVA_BUNDLE_DIR, else the resources folder of the build; replaceable for tests.
    static const Bundle& main();
    // Bundles replaced here stay alive, so references taken from main() remain usable.
    static void setMain(std::shared_ptr<const Bundle> bundle);

    const std::filesystem::path& resourceDirectory() const { return m_resourceDirectory; }
    // nullptr when "Info.json" is missing, unreadable or not a JSON object.
    const JsonValue* infoDictionary() const;
    // nullptr when there is no information dictionary or no such key.
    const JsonValue* object(std::string_view key) const;

    // `name` may hold sub-folders ("HTML/StatsWidget"); `ext` is added after a "." unless
    // empty. Absent when the resource does not exist or the name would leave the folder.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view ext) const;
    std::optional<std::vector<std::uint8_t>> dataForResource(std::string_view name, std::string_view ext) const;
    std::optional<std::string> stringForResource(std::string_view name, std::string_view ext) const;

private:
    std::filesystem::path m_resourceDirectory;
    std::optional<JsonHolder> m_info;
};

}  // namespace platform
