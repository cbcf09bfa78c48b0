/*
 * Checks how Url splits text into parts, refuses malformed text, and escapes or decodes single
 * pieces. The tests go from whole URLs to path components, query items, the two escaping functions
 * and file paths. Most are tables run in a loop, with the input traced to identify a failing row.
 * A recurring rule is that an absent part is nullopt while a part that is present but empty is an
 * empty string or list.
 */
#include "platform/core/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Lives in platform beside QueryItem because gtest finds PrintTo through the namespace of the
// argument type; inside the unnamed namespace it would not be found. The output keeps "a=" apart
// from "a (no value)".
void PrintTo(const QueryItem& item, std::ostream* os) {
    *os << item.name << (item.value ? "=" + *item.value : std::string(" (no value)"));
}

namespace {

using Strings = std::vector<std::string>;

// Parts that a row leaves out default to absent, or to an empty path, so a row for refused text
// needs just its first three fields.
struct ParseCase {
    const char* name;
    const char* text;
    bool valid;
    std::optional<std::string> scheme = std::nullopt;
    std::optional<std::string> host = std::nullopt;
    std::optional<std::uint16_t> port = std::nullopt;
    std::string path = "";
    std::optional<std::string> query = std::nullopt;
    std::optional<std::string> fragment = std::nullopt;
};

TEST(Url, Parse_SplitsPartsOrRefusesText) {
    // The path is expected decoded, "/a/b%20c" giving "/a/b c", while the query stays as written.
    // User and password are left out of the host, and letter case is kept in scheme and host. An
    // empty port counts as absent, and 65536 is refused as one more than 16 bits can hold.
    const ParseCase cases[] = {
        {"full", "https://user:pw@Example.com:8443/a/b%20c?x=1&y#frag", true, "https", "Example.com", 8443,
         "/a/b c", "x=1&y", "frag"},
        {"deep link", "quorvasport://event/live/12", true, "quorvasport", "event", std::nullopt, "/live/12"},
        {"scheme case kept", "QuorvaSport://home", true, "QuorvaSport", "home"},
        {"no host after scheme", "quorvasport:", true, "quorvasport"},
        {"empty authority", "quorvasport://", true, "quorvasport"},
        {"empty port", "http://h:/p", true, "http", "h", std::nullopt, "/p"},
        {"ipv6 host", "http://[::1]:80/", true, "http", "::1", 80, "/"},
        {"relative path", "a/b?c", true, std::nullopt, std::nullopt, std::nullopt, "a/b", "c"},
        {"empty query and fragment", "q://h?#", true, "q", "h", std::nullopt, "", "", ""},
        {"question mark inside query", "q://h?u=http://x?y", true, "q", "h", std::nullopt, "", "u=http://x?y"},
        {"file url", "file:///tmp/a%25b", true, "file", std::nullopt, std::nullopt, "/tmp/a%b"},
        {"empty text", "", false},
        {"space", "http://h/a b", false},
        {"bad escape", "http://h/%zz", false},
        {"truncated escape", "http://h/%4", false},
        {"non ascii", "http://h/\xC3\xA9", false},
        {"port not numeric", "http://h:8a/", false},
        {"port too large", "http://h:65536/", false},
        {"bad scheme start", "1http://h", false},
        {"second hash", "q://h#a#b", false},
        {"bracket in path", "q://h/[x]", false},
        {"unclosed ipv6", "http://[::1/", false},
        {"pipe", "q://h?a=1|2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Url url(c.text);
        // A wrong verdict ends the test here, before parts are compared that would mean nothing.
        ASSERT_EQ(url.isValid(), c.valid);
        EXPECT_EQ(Url::fromString(c.text).has_value(), c.valid);
        // Refused text must leave no trace: no scheme, no query items, and an empty absoluteString
        // rather than the input.
        if (!c.valid) {
            EXPECT_EQ(url.scheme(), std::nullopt);
            EXPECT_EQ(url.absoluteString(), "");
            EXPECT_EQ(url.queryItems(), std::nullopt);
            continue;
        }
        // The original text comes back unchanged, escapes included, although path() returns it
        // decoded.
        EXPECT_EQ(url.absoluteString(), c.text);
        EXPECT_EQ(url.scheme(), c.scheme);
        EXPECT_EQ(url.host(), c.host);
        EXPECT_EQ(url.port(), c.port);
        EXPECT_EQ(url.path(), c.path);
        EXPECT_EQ(url.query(), c.query);
        EXPECT_EQ(url.fragment(), c.fragment);
    }
}

TEST(Url, PathComponents_StartWithRootThenNonEmptyDecodedSegments) {
    // Segments are split before they are decoded, so "a%2Fb" stays one component, "a/b". A leading
    // slash yields the component "/", while repeated and trailing slashes add nothing.
    const struct {
        const char* text;
        Strings expected;
    } cases[] = {
        {"quorvasport://sports", {}},
        {"quorvasport://sports/", {"/"}},
        {"quorvasport://sports/sport/12", {"/", "sport", "12"}},
        {"quorvasport://sports//sport///12/", {"/", "sport", "12"}},
        {"quorvasport://h/a%2Fb/c%20d", {"/", "a/b", "c d"}},
        {"a/b", {"a", "b"}},
        {"quorvasport://h/x?y/z#w/v", {"/", "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Url(c.text).pathComponents(), c.expected);
    }
}

TEST(Url, QueryItems_SplitOnAmpersandAndFirstEquals) {
    using Items = std::vector<QueryItem>;
    // Without a question mark there is no list at all; with nothing after it the list is empty. An
    // item splits at its first equals sign, so "a=b=c" gives "a" and "b=c". Decoding comes after
    // splitting, so "%26" ends up inside a value instead of starting a new item, and a plus sign
    // stays a plus sign.
    const struct {
        const char* text;
        std::optional<Items> expected;
    } cases[] = {
        {"q://h", std::nullopt},
        {"q://h#a=1", std::nullopt},
        {"q://h?", Items{}},
        {"q://h?a=1&a=2", Items{{"a", "1"}, {"a", "2"}}},
        {"q://h?a", Items{{"a", std::nullopt}}},
        {"q://h?a=", Items{{"a", ""}}},
        {"q://h?a=b=c", Items{{"a", "b=c"}}},
        {"q://h?a&&b=", Items{{"a", std::nullopt}, {"", std::nullopt}, {"b", ""}}},
        {"q://h?n%20m=v%26w", Items{{"n m", "v&w"}}},
        {"q://h?a=1+2", Items{{"a", "1+2"}}},
        {"q://h?url=https://x.y/z?k=v#f", Items{{"url", "https://x.y/z?k=v"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Url(c.text).queryItems(), c.expected);
    }
}

TEST(Url, PercentEncoding_KeepsOnlySafeCharactersAndRoundTrips) {
    // The two escapings differ in what would act as a separator. A path segment escapes "/" and
    // "?" but keeps "=", "&" and "+", and a query component does the reverse. Text beyond ASCII is
    // escaped byte by byte, so "é" becomes "%C3%A9".
    const struct {
        const char* raw;
        const char* segment;
        const char* queryComponent;
    } cases[] = {
        {"plain-Text_1.~", "plain-Text_1.~", "plain-Text_1.~"},
        {"a b/c", "a%20b%2Fc", "a%20b/c"},
        {"x=1&y+z#w?", "x=1&y+z%23w%3F", "x%3D1%26y%2Bz%23w?"},
        {"%", "%25", "%25"},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9", "%C3%A9t%C3%A9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Url::percentEncodePathSegment(c.raw), c.segment);
        EXPECT_EQ(Url::percentEncodeQueryComponent(c.raw), c.queryComponent);
        EXPECT_EQ(Url::percentDecode(c.segment), c.raw);
        EXPECT_EQ(Url::percentDecode(c.queryComponent), c.raw);
        // The same raw text placed in a URL unescaped could be refused, as a blank or a lone
        // percent sign is.
        EXPECT_TRUE(Url("q://h/" + Url::percentEncodePathSegment(c.raw)).isValid());
    }
    // Decoding refuses an escape with a wrong digit or a missing one instead of passing it
    // through.
    EXPECT_EQ(Url::percentDecode("%g0"), std::nullopt);
    EXPECT_EQ(Url::percentDecode("abc%"), std::nullopt);
}

TEST(Url, FilePath_RoundTripsThroughFileUrl) {
    // The second path holds a blank, "%", "#" and "?", which would break the URL or end its path
    // early if left unescaped. The third checks that a trailing slash survives, since path
    // comparison tells "/var/data/" from "/var/data".
    for (const char* path : {"/", "/tmp/quorva sport/a%b#c?.sqlite", "/var/data/"}) {
        SCOPED_TRACE(path);
        const auto url = Url::fromFilePath(path);
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), "file");
        EXPECT_EQ(url.filePath(), std::filesystem::path(path));
    }
    EXPECT_EQ(Url::fromFilePath("/a b").absoluteString(), "file:///a%20b");
    // A URL with another scheme has no file path, even though its path part is not empty.
    EXPECT_EQ(Url("https://h/x").filePath(), std::nullopt);
}

}  // namespace
}  // namespace platform
