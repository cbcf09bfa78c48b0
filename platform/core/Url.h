#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One name/value pair of a URL query; `value` is absent for an item written without "=".
struct QueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const QueryItem&) const = default;
};

// A URL or relative reference parsed from text (RFC 3986 syntax). Parsing is strict: text with
// characters that must be percent-encoded, a bad escape, a bad scheme or a bad port gives an
// invalid URL, whose parts all read as absent.
class Url {
public:
    Url() = default;
    explicit Url(std::string_view text);

    // Absent when the text is not a valid URL.
    static std::optional<Url> fromString(std::string_view text);
    // "file://" URL of an absolute path, each segment percent-encoded.
    static Url fromFilePath(const std::filesystem::path& path);

    bool isValid() const { return m_valid; }

    // The text as given (empty when invalid).
    const std::string& absoluteString() const { return m_text; }
    // Scheme as written: case is kept.
    std::optional<std::string> scheme() const;
    // Host without user info, brackets or port, percent-decoded; absent when empty.
    std::optional<std::string> host() const;
    std::optional<std::uint16_t> port() const;
    // Percent-decoded path ("" when the URL has none).
    std::string path() const;
    const std::string& percentEncodedPath() const { return m_path; }
    // Query and fragment as written (still percent-encoded); absent without "?" / "#".
    std::optional<std::string> query() const;
    std::optional<std::string> fragment() const;

    // "/" first for an absolute path, then the non-empty decoded segments.
    std::vector<std::string> pathComponents() const;
    // Items split on "&" then on the first "="; names and values percent-decoded, "+" kept.
    // Absent when the URL has no "?"; an empty query gives no items.
    std::optional<std::vector<QueryItem>> queryItems() const;
    // The decoded path of a "file" URL.
    std::optional<std::filesystem::path> filePath() const;

    bool operator==(const Url& other) const { return m_text == other.m_text; }

    // Encodes everything but unreserved characters and sub-delimiters, ":" and "@"; "/" is encoded.
    static std::string percentEncodePathSegment(std::string_view text);
    // Encodes for a query name or value: "&", "=", "+" and "#" are encoded too.
    static std::string percentEncodeQueryComponent(std::string_view text);
    // Absent when an escape is malformed.
    static std::optional<std::string> percentDecode(std::string_view text);

private:
    bool parse();

    std::string m_text;
    bool m_valid = false;
    std::optional<std::string> m_scheme;
    bool m_hasAuthority = false;
    std::string m_host;
    std::optional<std::uint16_t> m_port;
    std::string m_path;
    std::optional<std::string> m_query;
    std::optional<std::string> m_fragment;
};

}  // namespace platform
