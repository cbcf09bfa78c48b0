/*
 * Keeps widget state as small files in a folder of the app-group container: one counter file for
 * each reloaded kind and one JSON array of the kinds shown. The folder is looked up afresh on each
 * call, and no state but the container callback is held in memory. Kinds are checked before they
 * become part of a file name or are stored, and text read back goes through the decoders, which
 * check it again.
 */
#include "platform/widgetkit/WidgetCenter.h"

#include "platform/core/FileReading.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr std::string_view kReloadPrefix = "reload.";

}  // namespace

WidgetCenter::WidgetCenter(Container container) : m_container(std::move(container)) {}

// Empty when no callback was given or the callback yields no container; callers then read
// defaults, skip the reload or return an error.
std::optional<std::filesystem::path> WidgetCenter::folder() const {
    const auto container = m_container ? m_container() : std::nullopt;
    if (!container) return std::nullopt;
    return *container / std::string(kFolderName);
}

void WidgetCenter::reloadTimelines(const std::string& kind) {
    const auto widgets = folder();
    if (!widgets || !isValidKind(kind)) return;
    // A missing or malformed counter reads as 0, so the next reload writes "1" and a newline.
    const auto next = reloadCount(kind) + 1;
    (void)AtomicFile::write(*widgets / (std::string(kReloadPrefix) + kind), std::to_string(next) + "\n", 0644);
}

std::uint64_t WidgetCenter::reloadCount(const std::string& kind) const {
    const auto widgets = folder();
    if (!widgets || !isValidKind(kind)) return 0;
    const auto text = readSmallFile(*widgets / (std::string(kReloadPrefix) + kind), kMaxFileBytes);
    if (!text) return 0;
    return decodeReloadCount(*text).value_or(0);
}

Result<std::vector<std::string>, std::string> WidgetCenter::currentConfigurations() const {
    const auto widgets = folder();
    if (!widgets) return ok(std::vector<std::string>{});
    const auto path = *widgets / std::string(kShownFileName);
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as absent and
    // gives an empty list.
    if (!std::filesystem::exists(path, error)) return ok(std::vector<std::string>{});
    const auto text = readSmallFile(path, kMaxFileBytes);
    if (!text) return err(std::string("The shown widgets cannot be read: ") + path.string());
    return decodeConfigurations(*text);
}

Result<Unit, std::string> WidgetCenter::setCurrentConfigurations(const std::vector<std::string>& kinds) {
    const auto widgets = folder();
    if (!widgets) return err(std::string("No app-group container"));
    // All checks come before the write, so one bad kind leaves the stored list as it was.
    for (const auto& kind : kinds) {
        if (!isValidKind(kind)) return err("Not a widget kind: " + kind);
    }
    if (kinds.size() > kMaxWidgets) return err(std::string("Too many widgets"));
    return AtomicFile::write(*widgets / std::string(kShownFileName), encodeConfigurations(kinds), 0644);
}

bool WidgetCenter::isValidKind(std::string_view kind) {
    // The kind ends up in a file name: with no slash allowed, it cannot name a path outside the
    // folder.
    if (kind.empty() || kind.size() > kMaxKindBytes || kind.front() == '.') return false;
    for (const char c : kind) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

Result<std::vector<std::string>, std::string> WidgetCenter::decodeConfigurations(std::string_view text) {
    if (text.size() > kMaxFileBytes) return err(std::string("The shown widgets file is too large"));
    auto parsed = BoundedJson::parse(text, 2);
    if (parsed.isFailure()) return err("The shown widgets file is not JSON: " + parsed.error());
    const auto& value = parsed.value();
    if (!value.is_array()) return err(std::string("The shown widgets file is not an array"));
    if (value.size() > kMaxWidgets) return err(std::string("Too many widgets"));
    std::vector<std::string> kinds;
    for (const auto& entry : value) {
        // The type test must come first, since get_ref throws on a value that is not a string. One
        // bad entry rejects the whole list; duplicates are kept.
        if (!entry.is_string() || !isValidKind(entry.get_ref<const std::string&>())) {
            return err(std::string("The shown widgets file holds something other than kinds"));
        }
        kinds.push_back(entry.get<std::string>());
    }
    return ok(std::move(kinds));
}

std::string WidgetCenter::encodeConfigurations(const std::vector<std::string>& kinds) {
    return nlohmann::json(kinds).dump() + "\n";
}

std::optional<std::uint64_t> WidgetCenter::decodeReloadCount(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // Nineteen digits are at most 9999999999999999999, which fits in 64 unsigned bits, so the loop
    // cannot overflow.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // For "42" the value goes 0, 4, then 4 * 10 + 2 = 42.
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace platform
