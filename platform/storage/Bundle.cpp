/*
 * Finds and reads files of a resource folder and serves the keys of its information dictionary.
 * Data requests go through the string reader, which goes through the path lookup, so the name
 * checks there cover each way to a resource. The process-wide main bundle sits in a mutex-guarded
 * state, is built on first use and can be replaced.
 */
#include "platform/storage/Bundle.h"

#include "platform/storage/BoundedJson.h"
#include "platform/storage/PlatformPaths.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#ifndef QUORVA_RESOURCES_DIR
#define QUORVA_RESOURCES_DIR "resources"
#endif

namespace platform {

namespace {

// The mutex guards both members. A replaced bundle moves to `retired`, which is not emptied here,
// because main() hands out bare references that do not keep a bundle alive.
struct MainBundleState {
    std::mutex mutex;
    std::shared_ptr<const Bundle> current;
    std::vector<std::shared_ptr<const Bundle>> retired;
};

MainBundleState& mainState() {
    static MainBundleState state;
    return state;
}

// A resource name is relative, uses "/" only and never climbs out of the folder.
bool isSafeResourceName(std::string_view name) {
    // An empty name is refused too, since it would stand for the folder itself.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::string_view rest = name;
    while (true) {
        const auto slash = rest.find('/');
        // Whole segments are compared: "a/../b" is refused at its second segment, while "a..b"
        // passes. Without a slash left, substr(0, npos) yields the last segment.
        if (rest.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on `content` only, so it comes back as an empty string and
    // not as absent.
    if (in.bad()) return std::nullopt;
    return content.str();
}

}  // namespace

Bundle::Bundle(std::filesystem::path resourceDirectory) : m_resourceDirectory(std::move(resourceDirectory)) {
    if (auto text = readFile(m_resourceDirectory / kInfoFileName)) {
        auto parsed = BoundedJson::parseOrDiscarded(*text);
        if (parsed.is_object()) m_info = JsonHolder(std::move(parsed));
    }
}

const Bundle& Bundle::main() {
    auto& state = mainState();
    std::lock_guard lock(state.mutex);
    if (!state.current) {
        // The environment is read only while no bundle is set; an empty variable counts as unset.
        const auto directory = PlatformPaths::processEnvironment("QUORVA_BUNDLE_DIR");
        state.current = std::make_shared<const Bundle>(directory && !directory->empty() ? *directory
                                                                                        : QUORVA_RESOURCES_DIR);
    }
    return *state.current;
}

void Bundle::setMain(std::shared_ptr<const Bundle> bundle) {
    auto& state = mainState();
    std::lock_guard lock(state.mutex);
    // Passing a null bundle clears the current one, and the next main() builds the default again.
    if (state.current) state.retired.push_back(std::move(state.current));
    state.current = std::move(bundle);
}

const JsonValue* Bundle::infoDictionary() const { return m_info ? &**m_info : nullptr; }

const JsonValue* Bundle::object(std::string_view key) const {
    if (!m_info) return nullptr;
    // The constructor stores nothing but objects in m_info, so find() looks up a key here. The
    // pointer returned leads into m_info and is good for as long as the bundle lives.
    const auto it = (*m_info)->find(key);
    return it == (*m_info)->end() ? nullptr : &*it;
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view ext) const {
    if (!isSafeResourceName(name)) return std::nullopt;
    std::string fileName(name);
    if (!ext.empty()) {
        // The extension is appended after the name was checked, so a separator in it must be
        // refused separately.
        if (ext.find('/') != std::string_view::npos || ext.find('\\') != std::string_view::npos) return std::nullopt;
        fileName += '.';
        fileName += ext;
    }
    const auto path = m_resourceDirectory / fileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

std::optional<std::vector<std::uint8_t>> Bundle::dataForResource(std::string_view name, std::string_view ext) const {
    const auto text = stringForResource(name, ext);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Bundle::stringForResource(std::string_view name, std::string_view ext) const {
    const auto path = pathForResource(name, ext);
    std::error_code error;
    // pathForResource also answers for folders; only regular files are read.
    if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
    return readFile(*path);
}

}  // namespace platform
