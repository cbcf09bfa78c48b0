// The splash states of quorva-backend over loopback: "unreachable" must look like a backend
// that is gone for everything the app's start asks, while the test controls still answer.
#include "platform/net/CurlHttpTransport.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::BackendProcess;
using testsupport::PumpedQueue;

// Everything a start asks, in the order the start asks it.
const std::vector<std::string> kStartPaths{
    "remote-config/v1/quorva-sport.json",
    "mapi/version/check/app/quorva-sport/os/ios/type/mobile",
    "mapi/georestriction",
    "mapi/utils/date",
    "service-sport-zentrova-bff/v1/adverts?appVersion=1.0.0",
    "service-sport-zentrova-bff/v1/files/sznt_mobile_offre.sqlite.zip",
    "service-sport-zentrova-bff/v1/files/sznt_mobile_res.sqlite.zip",
};

class SplashStateTest : public ::testing::Test {
protected:
    int status(const std::string& path, platform::HttpMethod method = platform::HttpMethod::get) {
        platform::HttpRequest request;
        request.url = m_backend.url() + "/" + path;
        request.method = method;
        request.timeout = std::chrono::seconds(30);
        std::optional<platform::HttpResult> result;
        m_transport.send(request, m_queue, [&result](platform::HttpResult r) { result = std::move(r); });
        if (!m_queue->runUntil([&] { return result.has_value(); }, std::chrono::seconds(60))) {
            throw std::runtime_error("no answer from " + request.url);
        }
        if (!result->isSuccess()) throw std::runtime_error(result->error().detail);
        return result->value().statusCode;
    }

    BackendProcess m_backend{{"--db-profile", "small", "--splash-state", "unreachable"}};
    std::shared_ptr<PumpedQueue> m_queue = std::make_shared<PumpedQueue>();
    platform::CurlHttpTransport m_transport;
};

TEST_F(SplashStateTest, Unreachable_AnswersEveryStartRequestWith503_UntilSwitchedBack) {
    for (const std::string& path : kStartPaths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(status(path), 503);
    }
    // The controls answer, so a test can bring the backend back.
    EXPECT_EQ(status("_admin/splash-state"), 200);
    EXPECT_EQ(status("_admin/splash-state?state=normal", platform::HttpMethod::post), 200);
    for (const std::string& path : kStartPaths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(status(path), 200);
    }
}

}  // namespace
