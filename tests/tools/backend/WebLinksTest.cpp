// The pages and pictures the backend's feeds point at, over loopback: each web-view promotion,
// promotion page and advert opens a page of this backend's TLS listener with its title, and every advert shown
// has its picture, of the size the home carousel draws it.
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TestCertificates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

nlohmann::json getJson(const std::string& url) {
    const auto answer = testsupport::backendCall(url);
    EXPECT_TRUE(answer && answer->statusCode == 200) << url;
    return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

// The page at the address: one of the backend's own pages on its TLS listener, served (the same
// route answers on the plain listener) with its title.
void expectServedPage(const testsupport::BackendProcess& backend, const std::string& url) {
    SCOPED_TRACE(url);
    const std::string base = *backend.tlsUrl() + "/pages/";
    ASSERT_EQ(url.rfind(base, 0), 0u) << "one of the backend's own pages, over https";
    const auto page = testsupport::backendCall(backend.url() + url.substr(backend.tlsUrl()->size()));
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->statusCode, 200);
    EXPECT_NE(page->body.find("<h1 id=\"title\">"), std::string::npos) << "a page with its title";
}

// Width and height from a PNG's header.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto at = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
        return value;
    };
    return {at(16), at(20)};
}

TEST(WebLinks, EveryWebViewPromotionPageAndAdvertOpensAServedPage_EveryAdvertHasItsPicture) {
    // As the local run starts it: its TLS listener serves the pages to any browser.
    testsupport::TestCertificates certificates;
    testsupport::BackendProcess backend({"--db-profile", "small", "--tls-port", "0", "--tls-cert",
                                         certificates.serverCertificateFile.string(), "--tls-key",
                                         certificates.serverKeyFile.string(), "--tls-client-ca",
                                         certificates.caCertificateFile.string(), "--tls-pages", "open"});
    ASSERT_TRUE(backend.tlsUrl());
    const std::string feeds = backend.url() + "/service-sport-zentrova-bff/v1/";

    const auto promotions = getJson(feeds + "promotions?channel=ios&limit=50&preview=avant-premiere");
    const auto promotionPages = getJson(feeds + "page-promotions?channel=ios&appVersion=1.0");
    const auto adverts = getJson(feeds + "adverts?channel=ios&appVersion=1.0&preview=avant-premiere");
    std::size_t pages = 0;
    for (const auto& promo : promotions["promotions"]) {
        if (promo["linkApp"]["type"] != "webView") continue;
        expectServedPage(backend, promo["linkApp"]["url"].get<std::string>());
        ++pages;
    }
    for (const auto& page : promotionPages) {
        if (page["linkApp"]["type"] != "webView") continue;
        expectServedPage(backend, page["linkApp"]["url"].get<std::string>());
        ++pages;
    }
    std::size_t pictures = 0;
    for (const auto& advert : adverts) {
        SCOPED_TRACE(advert["id"].get<std::string>());
        const auto& offer = advert["offer"];
        if (offer.value("target", "") == "webView") {
            expectServedPage(backend, offer["url"].get<std::string>());
            ++pages;
        }
        ASSERT_TRUE(advert.contains("asset")) << "a picture";
        const auto picture = testsupport::backendCall(advert["asset"]["path"].get<std::string>());
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->statusCode, 200);
        // The band between the carousel's title and its offer, about 358 by 92 points, at twice that.
        const auto [width, height] = pngSize(picture->body);
        EXPECT_EQ(width, 716u);
        EXPECT_EQ(height, 184u);
        EXPECT_EQ(advert["asset"]["meta"]["width"], width);
        EXPECT_EQ(advert["asset"]["meta"]["height"], height);
        ++pictures;
    }
    EXPECT_GE(pages, 8u);
    EXPECT_GE(pictures, 8u);
}

}  // namespace
