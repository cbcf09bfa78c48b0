/*
 * Checks the helpers that take addresses apart: reading query parameters, recognising the app's
 * own scheme, shortening an address for the log and finding a web page's origin. Each test is a
 * table run through one helper, with the row's name or address as the trace. Only the scheme test
 * needs files, since the accepted schemes come from the bundle's Info.json, which its fixture
 * writes for each row.
 */
#include "app/Utils/Extensions/UrlHelpers.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;
using Parameters = std::map<std::string, std::string>;

TEST(UrlHelpers, QueryParameters_LaterItemsReplaceAndItemsWithoutValueRemove) {
    // The items apply from left to right: "a=1&a" ends empty because the bare "a" removes the
    // earlier value, while "a&a=3" ends with 3. An empty query gives an empty map, but no query at
    // all, or an address that does not parse, gives nullopt. Percent escapes are decoded and "+"
    // stays a plus.
    const struct {
        const char* text;
        std::optional<Parameters> expected;
    } cases[] = {
        {"quorvasport://event/1?a=1&a=2", Parameters{{"a", "2"}}},
        {"quorvasport://event/1?a=1&a", Parameters{}},
        {"quorvasport://event/1?a=", Parameters{{"a", ""}}},
        {"quorvasport://event/1", std::nullopt},
        {"quorvasport://event/1?", Parameters{}},
        {"quorvasport://event/1#a=1", std::nullopt},
        {"quorvasport://event/1?a&a=3", Parameters{{"a", "3"}}},
        {"quorvasport://promos?category=offers&preview=p%201&x=1+2", Parameters{{"category", "offers"},
                                                                              {"preview", "p 1"},
                                                                              {"x", "1+2"}}},
        {"quorvasport://h/?a=1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(queryParameters(platform::Url(c.text)), c.expected);
    }
}

class IsAppURLSchemeTest : public ::testing::Test {
protected:
    platform::Bundle bundleWith(const std::optional<std::string>& info) {
        // A fresh numbered directory for each bundle, so a row without a dictionary cannot find
        // the Info.json of an earlier row.
        const auto dir = m_dir / std::to_string(m_count++);
        std::filesystem::create_directories(dir);
        // nullopt leaves the file out altogether, which is a different case from "{}", a
        // dictionary without the key.
        if (info) writeTextFile(dir / "Info.json", *info);
        return platform::Bundle(dir);
    }

    TemporaryDirectory m_dir;
    int m_count = 0;
};

TEST_F(IsAppURLSchemeTest, OnlyTheFirstUrlTypeCountsAndCaseMatters) {
    // Two entries, so that "qs" shows the whole first entry counts and "second" shows the next one
    // does not.
    const std::string declared = R"({"CFBundleURLTypes": [{"CFBundleURLSchemes": ["quorvasport", "qs"]},
                                                          {"CFBundleURLSchemes": ["second"]}]})";
    // The malformed rows are refused as a whole: a stray 1 among the URL types, or a 2 among the
    // schemes, turns the answer to false even though "quorvasport" stands in its proper place
    // before it.
    const struct {
        const char* name;
        std::optional<std::string> info;
        const char* url;
        bool expected;
    } cases[] = {
        {"declared scheme", declared, "quorvasport://home", true},
        {"second scheme of the first entry", declared, "qs:x", true},
        {"scheme of the second entry", declared, "second://home", false},
        {"other case", declared, "QuorvaSport://home", false},
        {"no scheme", declared, "home/quorvasport", false},
        {"invalid url", declared, "quorvasport://a b", false},
        {"no information dictionary", std::nullopt, "quorvasport://home", false},
        {"no url types", R"({})", "quorvasport://home", false},
        {"empty url types", R"({"CFBundleURLTypes": []})", "quorvasport://home", false},
        {"url types not a list", R"({"CFBundleURLTypes": {"CFBundleURLSchemes": ["quorvasport"]}})",
         "quorvasport://home", false},
        {"url types not all dictionaries", R"({"CFBundleURLTypes": [{"CFBundleURLSchemes": ["quorvasport"]}, 1]})",
         "quorvasport://home", false},
        {"schemes missing", R"({"CFBundleURLTypes": [{}]})", "quorvasport://home", false},
        {"schemes not texts", R"({"CFBundleURLTypes": [{"CFBundleURLSchemes": ["quorvasport", 2]}]})",
         "quorvasport://home", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAppURLScheme(platform::Url(c.url), bundleWith(c.info)), c.expected);
    }
}

TEST(UrlHelpersTest, LoggableUrl_DropsTheQueryAndFragmentAndCutsLongAddresses) {
    // Texts that are not valid addresses are cut at the "?" too, so their query stays out of the
    // log as well. In the last row the prefix has 23 characters and 489 of the 600 letters remain:
    // 23 + 489 = 512 are kept, and "..." comes on top of that.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"quorvasport://launcher/PROD?preview=secret#top", "quorvasport://launcher/PROD"},
        {"https://quorva.example/page#token=abc", "https://quorva.example/page"},
        {"quorvasport://sports/sport/12", "quorvasport://sports/sport/12"},
        {"not a url ?with=query", "not a url "},
        {"https://quorva.example/" + std::string(600, 'a'), "https://quorva.example/" + std::string(489, 'a') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(loggableUrl(c.text), c.expected);
    }
    // The overload taking a parsed Url drops the query in the same way.
    EXPECT_EQ(loggableUrl(platform::Url("quorvasport://home?w_kind=smallQrCodes")), "quorvasport://home");
}

TEST(UrlHelpersTest, WebOrigin_AsAPagesScriptReadsIt_NoneForOtherAddresses) {
    // Scheme and host come out in lower case, and a port is kept unless it is the scheme's
    // default, 443 for https and 80 for http, because a script compares origins as exact text.
    // Schemes other than these two have no origin here, nor does an empty host. Hosts with an
    // escaped quote or NUL are refused, so neither can end up inside the returned text.
    const struct {
        const char* url;
        std::optional<std::string> origin;
    } cases[] = {
        {"https://Forum.Quorva-Sport.fr/app/625/", "https://forum.quorva-sport.fr"},
        {"HTTPS://forum.example:443/x", "https://forum.example"},
        {"https://forum.example:8443/x", "https://forum.example:8443"},
        {"http://127.0.0.1:8080/forum/", "http://127.0.0.1:8080"},
        {"http://localhost:80/", "http://localhost"},
        {"http://[::1]:8080/", "http://[::1]:8080"},
        {"file:///etc/hostname", std::nullopt},
        {"ws://forum.example/", std::nullopt},
        {"javascript://forum.example/%0Aalert(1)", std::nullopt},
        {"https:///sans-hote", std::nullopt},
        {"https://forum.example%27%3B/", std::nullopt},
        {"https://forum.example%00.evil.example/", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(webOrigin(platform::Url(c.url)), c.origin);
    }
}

}  // namespace
}  // namespace quorva
