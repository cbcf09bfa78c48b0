#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpResponse.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HttpHeaders, FindHeader_IgnoresCaseAndReturnsFirst) {
    const HttpHeaders headers{{"Content-Type", "application/json"}, {"ETAG", "\"v1\""}, {"etag", "\"v2\""}};
    for (const char* name : {"content-type", "CONTENT-TYPE", "Content-Type", "cOnTeNt-TyPe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findHeader(headers, name), "application/json");
    }
    EXPECT_EQ(findHeader(headers, "ETag"), "\"v1\"");
    EXPECT_EQ(findHeader(headers, "Content-Typ"), std::nullopt);
    EXPECT_EQ(findHeader(headers, "Content-Type "), std::nullopt);
}

TEST(HttpHeaders, SetHeader_ReplacesEverySpellingInPlace) {
    HttpHeaders headers{{"Accept-Language", "fr-FR"}, {"Accept", "application/json"}, {"Date", "x"},
                        {"ACCEPT", "text/plain"}};
    setHeader(headers, "accept", "*/zip");
    const HttpHeaders expected{{"Accept-Language", "fr-FR"}, {"Accept", "*/zip"}, {"Date", "x"}};
    EXPECT_EQ(headers, expected);

    setHeader(headers, "If-None-Match", "\"tag\"");
    EXPECT_EQ(headers.back(), (std::pair<std::string, std::string>{"If-None-Match", "\"tag\""}));
}

TEST(HttpHeaders, RemoveHeader_RemovesEverySpelling) {
    HttpHeaders headers{{"If-None-Match", "a"}, {"Accept", "b"}, {"if-none-match", "c"}};
    removeHeader(headers, "IF-NONE-MATCH");
    EXPECT_EQ(headers, (HttpHeaders{{"Accept", "b"}}));
}

TEST(HttpResponse, Header_IgnoresCaseAndJoinsRepeatedFields) {
    HttpResponse response;
    response.headers = {{"Cache-Control", "no-cache"}, {"X-Object-Id", "42"}, {"cache-control", "no-store"}};
    EXPECT_EQ(response.header("x-object-id"), "42");
    EXPECT_EQ(response.header("CACHE-CONTROL"), "no-cache, no-store");
    EXPECT_EQ(response.header("Content-Length"), std::nullopt);
}

}  // namespace
}  // namespace platform
