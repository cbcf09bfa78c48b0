/*
 * Extracts the VERSION_ID assignment from os-release text. The overload without arguments picks
 * the file, the one with a path reads a bounded amount of it, and parse scans the lines and has
 * the value unquoted. Failures on the way end as an empty string, so a caller cannot tell a
 * missing file from a malformed value.
 */
#include "app/Utils/Helpers/OsReleaseVersion.h"

#include <fstream>
#include <optional>

namespace quorva {

namespace {

constexpr std::string_view kKey = "VERSION_ID=";

// A shell-style value: bare, or in single or double quotes (backslash escapes in double quotes).
std::optional<std::string> unquoted(std::string_view value) {
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (value.empty()) return std::string();
    const char quote = value.front();
    if (quote != '"' && quote != '\'') {
        for (const char c : value) {
            // A shell would give these characters a meaning, so a bare value holding one is
            // refused rather than taken literally.
            if (c == '"' || c == '\'' || c == '\\' || c == ' ' || c == '$' || c == '`') return std::nullopt;
        }
        return std::string(value);
    }
    // A lone quote is its own first and last character; without the size check the length below
    // would wrap.
    if (value.size() < 2 || value.back() != quote) return std::nullopt;
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // \" yields a plain quote without ending the value; a backslash in last place is kept as
        // it is.
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) {
            out.push_back(value[++i]);
        } else if (value[i] == quote) {
            return std::nullopt;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

std::string OsReleaseVersion::parse(std::string_view osRelease) {
    if (osRelease.size() > kMaxBytes) osRelease = osRelease.substr(0, kMaxBytes);
    std::string found;
    std::size_t start = 0;
    while (start < osRelease.size()) {
        std::size_t end = osRelease.find('\n', start);
        if (end == std::string_view::npos) end = osRelease.size();
        const std::string_view line = osRelease.substr(start, end - start);
        start = end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        // The last assignment wins, as when the file is sourced by a shell.
        const auto value = unquoted(line.substr(kKey.size()));
        // A malformed or overlong later assignment also clears a good earlier one.
        found = value && value->size() <= kMaxValueLength ? *value : std::string();
    }
    return found;
}

std::string OsReleaseVersion::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(kMaxBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes the read fail, yet gcount still tells how many bytes
    // arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse(text);
}

std::string OsReleaseVersion::read() {
    std::error_code error;
    if (std::filesystem::exists("/etc/os-release", error)) return read("/etc/os-release");
    return read("/usr/lib/os-release");
}

}  // namespace quorva
