/*
 * Checks URL text against the generic URL grammar, splits it and answers for the parts. The
 * constructor runs parse once, which cuts pieces off in a fixed order: fragment, query, scheme,
 * authority, and what is left as the path. Path, query and fragment are stored still encoded, and
 * the readers that decode them split first; the host is decoded at once. The encoding helpers go
 * the other way and build text for a path segment or a query.
 */
#include "platform/core/Url.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}
bool isGenDelimiter(char c) { return std::string_view(":/?#[]@").find(c) != std::string_view::npos; }
bool isPathChar(char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '%'; }

// Expects a checked hex digit; other characters fall through to the upper-case branch and give a
// meaningless number.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

bool escapesAreWellFormed(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // Both digits must lie inside the text: in "%4" the escape starts at 0, and 0 + 2 reaches
        // the size of 2, so it is refused.
        if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
        i += 2;
    }
    return true;
}

template <class Pred>
bool allOf(std::string_view text, Pred pred) {
    return std::all_of(text.begin(), text.end(), pred);
}

bool isValidScheme(std::string_view text) {
    if (text.empty() || !isAlpha(text.front())) return false;
    return allOf(text, [](char c) { return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
}

std::string percentEncode(std::string_view text, bool (*keep)(char)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (keep(c)) {
            out.push_back(c);
        } else {
            // Goes through unsigned char, as a negative char would shift to a negative index; byte
            // 0xC3 gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace

Url::Url(std::string_view text) : m_text(text) {
    m_valid = parse();
    // Drops the parts parse had stored before it failed, and the text too, so all invalid URLs
    // compare equal.
    if (!m_valid) *this = Url();
}

std::optional<Url> Url::fromString(std::string_view text) {
    Url url(text);
    if (!url.isValid()) return std::nullopt;
    return url;
}

Url Url::fromFilePath(const std::filesystem::path& path) {
    const auto absolute = std::filesystem::absolute(path).lexically_normal();
    std::string text = "file://";
    // Each segment is encoded alone, so the slashes between them stay plain while a folder named
    // "a b" becomes "a%20b".
    for (const auto& part : absolute.relative_path()) {
        if (part.empty()) continue;
        text += '/';
        text += percentEncodePathSegment(part.string());
    }
    // The empty last part of a path ending in a slash was skipped above, so its slash is put back
    // here; the root path gets its only one this way.
    if (!absolute.has_filename()) text += '/';
    return Url(text);
}

bool Url::parse() {
    const std::string_view text = m_text;
    if (text.empty()) return false;
    for (char c : text) {
        if (!isUnreserved(c) && !isSubDelimiter(c) && !isGenDelimiter(c) && c != '%') return false;
    }
    if (!escapesAreWellFormed(text)) return false;

    std::string_view rest = text;
    // The fragment goes first, as it may hold "?", and the query next, as it may hold ":" and "/"
    // that would mislead the searches below.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        const auto fragment = rest.substr(hash + 1);
        if (fragment.find_first_of("#[]") != std::string_view::npos) return false;
        m_fragment = std::string(fragment);
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        const auto query = rest.substr(question + 1);
        if (query.find_first_of("[]") != std::string_view::npos) return false;
        m_query = std::string(query);
        rest = rest.substr(0, question);
    }
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        const auto slash = rest.find('/');
        // A colon after the first slash belongs to the path: "a:b" has the scheme "a", while
        // "./a:b" is relative.
        if (slash == std::string_view::npos || colon < slash) {
            // A first segment holding ":" is a scheme or nothing valid.
            const auto scheme = rest.substr(0, colon);
            if (!isValidScheme(scheme)) return false;
            m_scheme = std::string(scheme);
            rest = rest.substr(colon + 1);
        }
    }
    if (rest.substr(0, 2) == "//") {
        rest = rest.substr(2);
        const auto end = rest.find('/');
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        m_hasAuthority = true;

        // User info is checked but not stored. The last "@" ends it; an earlier one fails the
        // check, since "@" is not in the allowed set.
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            const auto userInfo = authority.substr(0, at);
            if (!allOf(userInfo, [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '%'; }))
                return false;
            authority = authority.substr(at + 1);
        }
        std::string_view portText;
        bool hasPort = false;
        if (!authority.empty() && authority.front() == '[') {
            const auto close = authority.find(']');
            if (close == std::string_view::npos) return false;
            // For "[::1]:8080" the literal is "::1" and the text after the bracket is ":8080". The
            // brackets keep the literal's own colons from being taken for a port.
            const auto literal = authority.substr(1, close - 1);
            if (literal.empty() || !allOf(literal, [](char c) { return isHexDigit(c) || c == ':' || c == '.'; }))
                return false;
            m_host = std::string(literal);
            const auto after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return false;
                hasPort = true;
                portText = after.substr(1);
            }
        } else {
            std::string_view host = authority;
            // Only the last colon starts a port; another one stays in the host and fails the check
            // below, so "a:b:80" is refused.
            if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
                host = authority.substr(0, colon);
                hasPort = true;
                portText = authority.substr(colon + 1);
            }
            if (!allOf(host, [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == '%'; })) return false;
            // The dereference holds because the escapes of the whole text were checked first, and
            // no delimiter is a hex digit, so no cut splits an escape.
            m_host = *percentDecode(host);
        }
        // An empty port, as in "host:", reads as absent. At most five digits keep the number
        // within unsigned: 99999 converts and then fails the range check.
        if (hasPort && !portText.empty()) {
            if (!allOf(portText, isDigit) || portText.size() > 5) return false;
            unsigned value = 0;
            std::from_chars(portText.data(), portText.data() + portText.size(), value);
            if (value > 65535) return false;
            m_port = static_cast<std::uint16_t>(value);
        }
    }
    if (!allOf(rest, [](char c) { return isPathChar(c) || c == '/'; })) return false;
    m_path = std::string(rest);
    return true;
}

std::optional<std::string> Url::scheme() const { return m_scheme; }

std::optional<std::string> Url::host() const {
    if (!m_hasAuthority || m_host.empty()) return std::nullopt;
    return m_host;
}

std::optional<std::uint16_t> Url::port() const { return m_port; }

std::string Url::path() const { return percentDecode(m_path).value_or(std::string()); }

std::optional<std::string> Url::query() const { return m_query; }

std::optional<std::string> Url::fragment() const { return m_fragment; }

// Splits before decoding, so an encoded slash stays inside its segment: "/a//b%2Fc" gives "/", "a"
// and "b/c".
std::vector<std::string> Url::pathComponents() const {
    std::vector<std::string> components;
    std::string_view rest = m_path;
    if (!rest.empty() && rest.front() == '/') components.emplace_back("/");
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto piece = rest.substr(0, slash);
        if (!piece.empty()) components.push_back(percentDecode(piece).value_or(std::string(piece)));
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return components;
}

// An encoded "&" or "=" cannot split an item, as decoding comes last. "a=1&b&c=" gives a with "1",
// b with no value and c with an empty one; a trailing "&" adds an item with an empty name.
std::optional<std::vector<QueryItem>> Url::queryItems() const {
    if (!m_query) return std::nullopt;
    std::vector<QueryItem> items;
    // Without this return the loop would make one nameless item of an empty query.
    if (m_query->empty()) return items;
    std::string_view rest = *m_query;
    while (true) {
        const auto amp = rest.find('&');
        const auto piece = rest.substr(0, amp);
        QueryItem item;
        if (const auto equals = piece.find('='); equals != std::string_view::npos) {
            item.name = percentDecode(piece.substr(0, equals)).value_or(std::string());
            item.value = percentDecode(piece.substr(equals + 1)).value_or(std::string());
        } else {
            item.name = percentDecode(piece).value_or(std::string());
        }
        items.push_back(std::move(item));
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return items;
}

std::optional<std::filesystem::path> Url::filePath() const {
    if (!m_scheme) return std::nullopt;
    std::string scheme = *m_scheme;
    // Makes "FILE" count as "file"; only ASCII letters change, whatever the locale.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    if (scheme != "file") return std::nullopt;
    return std::filesystem::path(path());
}

std::string Url::percentEncodePathSegment(std::string_view text) {
    return percentEncode(text, [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@'; });
}

std::string Url::percentEncodeQueryComponent(std::string_view text) {
    return percentEncode(text, [](char c) {
        // Tested first because the sub-delimiters kept below include "&", "=" and "+". Form
        // decoders read a plain "+" as a space. "%" is not kept either, so text already encoded is
        // encoded again.
        if (c == '&' || c == '=' || c == '+' || c == '#') return false;
        return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '/' || c == '?';
    });
}

std::optional<std::string> Url::percentDecode(std::string_view text) {
    if (!escapesAreWellFormed(text)) return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // The check at the top keeps these two reads in bounds. "%41" gives 4 * 16 + 1 = 65,
            // the letter A.
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace platform
