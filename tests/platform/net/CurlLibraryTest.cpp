/*
 * Checks how libcurl is loaded at run time and what happens when that fails. A load always hands
 * back an object: it either offers the table of functions or carries a readable error and an empty
 * table. A transport built on a failed library still accepts requests and completes each with that
 * error.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/net/CurlHttpTransport.h"

#include "tests/Support/PumpedQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(CurlLibrary, Load_FindsEveryEntryPointOfTheSystemsLibcurl) {
    const auto library = CurlLibrary::load(CurlLibrary::kFileName);
    ASSERT_TRUE(library->isLoaded()) << library->error();
    const CurlLibrary::Functions& curl = library->functions();
    EXPECT_STREQ(curl.easyStrerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
    CURL* easy = curl.easyInit();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(curl.easySetopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
    curl.easyCleanup(easy);
    // Appending to a null list starts a new one. The returned head owns the entries and is freed
    // as a whole.
    curl_slist* list = curl.slistAppend(nullptr, "Expect:");
    ASSERT_NE(list, nullptr);
    curl.slistFreeAll(list);
}

TEST(CurlLibrary, Load_SaysWhyALibraryCannotServe) {
    struct Case {
        const char* name;
        std::string fileName;
        std::string errorStart;
    };
    // The second file does load, but lacks the first function looked for, so the error names it.
    const std::vector<Case> cases{
        {"missing file", "libquorva-no-such-curl.so.4", "libquorva-no-such-curl.so.4 cannot be loaded: "},
        {"another library", "libz.so.1", "libz.so.1 cannot be used: no curl_global_init"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto library = CurlLibrary::load(c.fileName);
        EXPECT_FALSE(library->isLoaded());
        // Only the start is compared, because the system loader words the rest.
        EXPECT_EQ(library->error().substr(0, c.errorStart.size()), c.errorStart);
        EXPECT_EQ(library->functions().easyInit, nullptr);
    }
}

// Without a usable libcurl each send fails with the reason, on the caller's queue, and ending the
// transport still completes what is in flight exactly once.
TEST(CurlLibrary, Transport_FailsEverySend_WhenTheLibraryCannotBeLoaded) {
    CurlHttpTransportConfiguration configuration;
    configuration.library = CurlLibrary::load("libquorva-no-such-curl.so.4");
    auto transport = std::make_unique<CurlHttpTransport>(configuration);
    auto queue = std::make_shared<testsupport::PumpedQueue>();

    std::vector<HttpResult> results;
    HttpRequest request;
    request.url = "http://127.0.0.1:9/";
    for (int i = 0; i < 2; ++i) {
        // results is captured by reference, so the queue has to be drained before the test ends.
        transport->send(request, queue, [&](HttpResult result) { results.push_back(std::move(result)); });
    }
    ASSERT_TRUE(queue->runUntil([&] { return results.size() == 2; }));
    for (const auto& result : results) {
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().code, HttpErrorCode::unknown);
        EXPECT_NE(result.error().detail.find("libquorva-no-such-curl.so.4 cannot be loaded"), std::string::npos)
            << result.error().detail;
    }

    transport->send(request, queue, [&](HttpResult result) { results.push_back(std::move(result)); });
    // The third send has not been pumped yet, so its completion must survive the end of the
    // transport and arrive exactly once.
    transport.reset();
    queue->runUntilIdle();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results.back().isFailure());
}

}  // namespace
}  // namespace platform
