/*
 * Resolves a colour name to its light or dark value. The first request for a bundle parses its
 * whole JSON file into a catalogue, which later requests for the same folder share from a static
 * map. A bad file or entry is never reported: its names are simply absent, and the caller gets
 * nullopt.
 */
#include "app/Utils/Resources/ColorCatalog.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace quorva {
namespace {

struct NamedColor {
    RgbaColor light;
    RgbaColor dark;
};

using Catalog = std::map<std::string, NamedColor>;

// A missing file, or one that is not a JSON object, gives an empty catalogue, which is cached like
// a full one and not read again.
Catalog load(const platform::Bundle& bundle) {
    Catalog catalog;
    const auto text = bundle.stringForResource(ColorCatalog::kFileName, "json");
    if (!text) {
        return catalog;
    }
    const auto json = platform::BoundedJson::parseOrDiscarded(*text);
    if (!json.is_object()) {
        return catalog;
    }
    for (const auto& [name, value] : json.items()) {
        if (!value.is_object() || !value.contains("light") || !value["light"].is_string()) {
            continue;
        }
        const auto light = ColorCatalog::parseHex(value["light"].get<std::string>());
        // Without a dark text the light value serves both looks. A dark text that is present but
        // malformed drops the whole entry instead.
        const auto dark = value.contains("dark") && value["dark"].is_string()
                              ? ColorCatalog::parseHex(value["dark"].get<std::string>())
                              : light;
        if (light && dark) {
            catalog[name] = NamedColor{*light, *dark};
        }
    }
    return catalog;
}

}  // namespace

std::optional<RgbaColor> ColorCatalog::parseHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255, so the seven-character form is opaque. "#1A2B3C80" gives 26, 43, 60 and
    // 128.
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string pair = text.substr(i + 1, 2);
        // Checked first because stoul would accept a sign or leading blank and throw on text
        // without digits.
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            return std::nullopt;
        }
        values[i / 2] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    return RgbaColor{static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                     static_cast<std::uint8_t>(values[2]), static_cast<std::uint8_t>(values[3])};
}

std::optional<RgbaColor> ColorCatalog::color(const platform::Bundle& bundle, const std::string& name,
                                             Appearance appearance) {
    // One parsed catalogue per bundle folder; the file does not change while the app runs.
    static std::mutex mutex;
    static std::map<std::string, Catalog> catalogs;
    // Held through the load as well, so two threads asking for a new bundle cannot both parse it.
    std::lock_guard lock(mutex);
    const std::string key = bundle.resourceDirectory().string();
    auto it = catalogs.find(key);
    if (it == catalogs.end()) {
        it = catalogs.emplace(key, load(bundle)).first;
    }
    const auto found = it->second.find(name);
    if (found == it->second.end()) {
        return std::nullopt;
    }
    return appearance == Appearance::dark ? found->second.dark : found->second.light;
}

std::optional<RgbaColor> ColorCatalog::color(const ColorResource& resource, Appearance appearance) {
    return color(*resource.bundle, resource.name, appearance);
}

}  // namespace quorva
