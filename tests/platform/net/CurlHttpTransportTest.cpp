/*
 * Runs CurlHttpTransport against a live backend process and against a local socket that stays
 * mute. The backend and its certificates are started once for the suite, while each test gets its
 * own queue and transport. A send records its completions in an Outcome, and they run only while
 * the test thread pumps the queue, so a test waits before it reads a result. Tests that count
 * completions first end the transport and drain the queue, so that a late duplicate is counted
 * too.
 */
#include "platform/net/CurlHttpTransport.h"

#include "platform/core/Url.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

namespace platform {
namespace {

using testsupport::BackendProcess;
using testsupport::PumpedQueue;
using testsupport::TestCertificates;

// Handed to the backend as its clock, so the date endpoint's timestamp can be compared exactly.
constexpr std::int64_t kFixedTime = 1700000000;

// A port that accepts connections (the kernel completes them) and never says a word.
class SilentServer {
public:
    SilentServer() {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port is left at zero, so bind lets the kernel pick a free one and getsockname reads
        // it back. The chain stops at the first failure, and the order matters because the port
        // exists only after bind. Nothing here calls accept: connections wait in the backlog of
        // 64.
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_fd, 64) != 0 ||
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open the silent server");
        }
        m_port = ntohs(address.sin_port);
    }
    // Closing the descriptor frees the port, which the test of a refused connection relies on.
    ~SilentServer() { close(m_fd); }
    // A copy would close the same descriptor a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Every completion one send received, and the thread it ran on.
struct Outcome {
    // A list and not a single value, so that a second completion shows up as a size of 2.
    std::vector<HttpResult> results;
    std::thread::id thread;

    // Throws when nothing has arrived, but does not check for extra completions. Tests that care
    // about those compare results.size() themselves.
    const HttpResult& only() const { return results.at(0); }
};

class CurlHttpTransportTest : public ::testing::Test {
protected:
    // Runs once before the first test. An exception here is kept as text, and SetUp then fails
    // each test with it. The certificates come first because the backend's arguments name their
    // files.
    static void SetUpTestSuite() {
        try {
            s_certificates = std::make_unique<TestCertificates>();
            s_backend = std::make_unique<BackendProcess>(std::vector<std::string>{
                "--fixed-time", std::to_string(kFixedTime), "--tls-port", "0", "--tls-cert",
                s_certificates->serverCertificateFile.string(), "--tls-key", s_certificates->serverKeyFile.string(),
                "--tls-client-ca", s_certificates->caCertificateFile.string()});
        } catch (const std::exception& error) {
            s_startError = error.what();
        }
    }
    // The backend goes before the certificates, since it was started with the paths of their
    // files.
    static void TearDownTestSuite() {
        s_backend.reset();
        s_certificates.reset();
    }

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // m_transport or s_backend.
        if (!s_backend) GTEST_FAIL() << "backend not started: " << s_startError;
        m_transport = makeTransport(trustingTestAuthority());
    }

    // The default trust of the fixture: the test authority, passed as PEM text. Without it the TLS
    // backend's certificate is refused, as the system trust case below shows.
    static CurlHttpTransportConfiguration trustingTestAuthority() {
        CurlHttpTransportConfiguration configuration;
        configuration.caCertificatesPem = s_certificates->caCertificatePem;
        return configuration;
    }
    static std::unique_ptr<CurlHttpTransport> makeTransport(CurlHttpTransportConfiguration configuration) {
        return std::make_unique<CurlHttpTransport>(std::move(configuration));
    }

    // Sets no method, so the request keeps the default of HttpRequest. The 20 s time-out is the
    // one in force unless a test shortens it.
    static HttpRequest get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        request.timeout = std::chrono::seconds(20);
        return request;
    }
    // Adds the slash itself, so paths are given without a leading one.
    static std::string backend(const std::string& path) { return s_backend->url() + "/" + path; }
    // Dereferences tlsUrl(), which relies on the suite having started the backend with its TLS
    // options.
    static std::string tlsBackend(const std::string& path) { return *s_backend->tlsUrl() + "/" + path; }
    static ClientIdentity clientIdentity() { return {s_certificates->clientPkcs12, TestCertificates::kPassphrase}; }

    // The completion shares ownership of the outcome, so it can still be run after a test has
    // returned early. When no task pointer is given the handle is dropped at once, and the
    // exchange goes on regardless: sendAndWait depends on that.
    std::shared_ptr<Outcome> send(HttpRequest request, CurlHttpTransport& transport,
                                  std::shared_ptr<HttpTask>* task = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        auto handle = transport.send(std::move(request), m_queue, [outcome](HttpResult result) {
            outcome->results.push_back(std::move(result));
            outcome->thread = std::this_thread::get_id();
        });
        if (task != nullptr) *task = std::move(handle);
        return outcome;
    }
    std::shared_ptr<Outcome> send(HttpRequest request, std::shared_ptr<HttpTask>* task = nullptr) {
        return send(std::move(request), *m_transport, task);
    }

    // Pumps the queue until each outcome has a completion.
    void waitFor(const std::vector<std::shared_ptr<Outcome>>& outcomes) {
        const bool done = m_queue->runUntil([&] {
            return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return !o->results.empty(); });
        });
        // A failed ASSERT leaves this helper only, not the test that called it. Callers go on
        // running and must cope with an outcome that is still empty.
        ASSERT_TRUE(done) << "a completion did not arrive";
    }
    HttpResult sendAndWait(HttpRequest request, CurlHttpTransport& transport) {
        auto outcome = send(std::move(request), transport);
        waitFor({outcome});
        // Reached when waitFor gave up. Returning an error makes the caller's own checks fail,
        // where only() would throw on the empty list.
        if (outcome->results.empty()) return err(HttpError::withCode(HttpErrorCode::unknown, "no completion"));
        return outcome->only();
    }
    HttpResult sendAndWait(HttpRequest request) { return sendAndWait(std::move(request), *m_transport); }

    // Ends the transport (joining its worker) and runs whatever it posted, so that a
    // completion delivered twice would be seen.
    void shutDownTransport() {
        // The transport must end before the queue is drained, otherwise the worker could still
        // post after the last look. m_transport is null from here on, so the overloads that use it
        // by default can no longer be called.
        m_transport.reset();
        m_queue->runUntilIdle();
    }

    // Needs a successful result with a JSON body, since parse throws on anything else. Tests
    // assert success first.
    static nlohmann::json json(const HttpResult& result) { return nlohmann::json::parse(result.value().body); }

    static inline std::unique_ptr<TestCertificates> s_certificates;
    static inline std::unique_ptr<BackendProcess> s_backend;
    static inline std::string s_startError;

    // Declared before m_transport and so destroyed after it: the queue is still there while the
    // transport shuts down.
    std::shared_ptr<PumpedQueue> m_queue = std::make_shared<PumpedQueue>();
    std::unique_ptr<CurlHttpTransport> m_transport;
};

TEST_F(CurlHttpTransportTest, Send_ReturnsServerDate_OnTheCompletionQueue) {
    auto outcome = send(get(backend("mapi/utils/date")));
    // Only pumping the queue runs completions.
    EXPECT_TRUE(outcome->results.empty());

    waitFor({outcome});
    ASSERT_EQ(outcome->results.size(), 1u);
    // The completion ran on the thread that pumped the queue, not on the transport's worker.
    EXPECT_EQ(outcome->thread, std::this_thread::get_id());
    const HttpResult& result = outcome->only();
    // gtest evaluates the streamed text only when the check fails, so error() is read only from a
    // result that holds one.
    ASSERT_TRUE(result.isSuccess()) << result.error().detail;
    EXPECT_EQ(result.value().statusCode, 200);
    EXPECT_EQ(result.value().url, backend("mapi/utils/date"));
    EXPECT_EQ(result.value().header("content-type"), "application/json");
    EXPECT_EQ(json(result).at("timestamp").get<std::int64_t>(), kFixedTime);
}

TEST_F(CurlHttpTransportTest, Send_PutsMethodHeadersAndBodyOnTheWire) {
    // The explicit length of 7 is needed because the bytes start and end with a zero: built from
    // the bare literal, the string would be empty. The bytes are 00 01 7a 69 70 ff 00, which is
    // the hex expected below.
    const std::string binaryBody("\x00\x01zip\xff\x00", 7);
    struct Case {
        const char* name;
        HttpMethod method;
        std::string body;
        const char* expectedBodyHex;
    };
    const std::vector<Case> cases{
        {"GET without body", HttpMethod::get, "", ""},
        {"POST with bytes and zeros", HttpMethod::post, binaryBody, "00017a6970ff00"},
        {"POST without body", HttpMethod::post, "", ""},
        {"PUT with body", HttpMethod::put, "{\"a\":1}", "7b2261223a317d"},
        {"PATCH with body", HttpMethod::patch, "x", "78"},
        {"DELETE without body", HttpMethod::delete_, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = get(backend("_test/echo?size=6&b=%C3%A9"));
        request.method = c.method;
        request.body = c.body;
        request.headers = {{"Accept", "image/png"}, {"Content-Type", "application/json"},
                           {"Date", "Tue, 14 Nov 2023 22:13:20 +0000"}};
        const HttpResult result = sendAndWait(request);
        ASSERT_TRUE(result.isSuccess()) << result.error().detail;
        const auto echo = json(result);
        EXPECT_EQ(echo.at("method"), std::string(httpMethodName(c.method)));
        // The escaped letter must arrive as it was written, neither decoded nor escaped a second
        // time.
        EXPECT_EQ(echo.at("query"), "size=6&b=%C3%A9");
        EXPECT_EQ(echo.at("bodyHex"), c.expectedBodyHex);

        std::map<std::string, std::string> received;
        // Repeated names keep the last value. Names are matched here exactly as the backend
        // reports them.
        for (const auto& field : echo.at("headers")) received[field.at(0)] = field.at(1);
        EXPECT_EQ(received["Accept"], "image/png");
        EXPECT_EQ(received["Date"], "Tue, 14 Nov 2023 22:13:20 +0000");
        // libcurl can add an Expect header of its own to requests with a body, and none may reach
        // the server. count() is used because operator[] would insert the missing name.
        EXPECT_EQ(received.count("Expect"), 0u);
        // Without a body the test leaves open whether Content-Type is sent.
        if (!c.body.empty()) {
            EXPECT_EQ(received["Content-Type"], "application/json");
        }
    }
}

TEST_F(CurlHttpTransportTest, Send_SucceedsWithAnyStatus_AndReadsHeadersInAnyCase) {
    // An HTTP error status is still a successful exchange: failure is kept for exchanges that gave
    // no usable response. 204 and 304 also cover responses that carry no body by definition.
    for (int status : {201, 204, 304, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const HttpResult result = sendAndWait(get(backend("_test/status/" + std::to_string(status))));
        ASSERT_TRUE(result.isSuccess()) << result.error().detail;
        EXPECT_EQ(result.value().statusCode, status);
        EXPECT_EQ(result.value().header("x-quorva-test"), "status");
        EXPECT_EQ(result.value().header("X-QUORVA-TEST"), "status");
    }
}

TEST_F(CurlHttpTransportTest, Send_FollowsRedirect_AndReportsFinalResponseOnly) {
    const HttpResult result = sendAndWait(get(backend("_test/redirect")));
    ASSERT_TRUE(result.isSuccess()) << result.error().detail;
    EXPECT_EQ(result.value().statusCode, 200);
    EXPECT_EQ(result.value().url, backend("_test/echo"));
    // Location belongs to the redirect response. Finding it here would mean that headers of an
    // earlier hop were mixed into the final one.
    EXPECT_EQ(result.value().header("Location"), std::nullopt);
    EXPECT_EQ(json(result).at("path"), "/_test/echo");
}

TEST_F(CurlHttpTransportTest, Send_ReusesTheConnection_ForSequentialRequests) {
    const HttpResult first = sendAndWait(get(backend("_test/echo")));
    // Sent only after the first exchange has completed, so its connection is idle and can be taken
    // again. An equal remotePort in both echoes is the sign that one TCP connection served them.
    const HttpResult second = sendAndWait(get(backend("_test/echo")));
    ASSERT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_EQ(json(first).at("remotePort"), json(second).at("remotePort"));
}

TEST_F(CurlHttpTransportTest, Send_TimesOut_WhenServerNeverAnswers) {
    SilentServer silent;
    HttpRequest request = get(silent.url());
    request.timeout = std::chrono::milliseconds(200);
    const auto started = std::chrono::steady_clock::now();
    const HttpResult result = sendAndWait(request);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, HttpErrorCode::timedOut);
    EXPECT_EQ(result.error().message, "La requête a expiré.");
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    // The upper bound leaves room for a slow machine, yet stays far below the 20 s that get()
    // sets, so it also shows that the request's own 200 ms was applied.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST_F(CurlHttpTransportTest, Send_DoesNotTimeOut_WhileBytesKeepArriving) {
    // The time-out bounds silence, not the whole exchange: 25 bytes 100 ms apart take
    // longer than the 2 s allowed, yet never stay silent that long, even on a busy machine.
    HttpRequest request = get(backend("_test/trickle?chunks=25&intervalMs=100"));
    request.timeout = std::chrono::seconds(2);
    const HttpResult result = sendAndWait(request);
    ASSERT_TRUE(result.isSuccess()) << result.error().detail;
    // The full count of 25 shows that no chunk was lost along the way.
    EXPECT_EQ(result.value().body, std::string(25, 'x'));
}

TEST_F(CurlHttpTransportTest, Send_EndsAtTheDeadline_EvenWhileBytesKeepArriving) {
    // A byte every 40 ms never trips the 2 s idle time-out; the 300 ms deadline ends it.
    HttpRequest request = get(backend("_test/trickle?chunks=200&intervalMs=40"));
    request.timeout = std::chrono::seconds(2);
    request.deadline = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    const HttpResult result = sendAndWait(request);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, HttpErrorCode::timedOut);
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    // Left alone, the trickle would last about 200 × 40 ms = 8 s, so ending within 3 s means that
    // the exchange was cut short. The error code is the same as for an idle time-out; only the
    // elapsed time tells the two apart.
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

TEST_F(CurlHttpTransportTest, Send_BoundsTheBodyAndItsCodings) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> accepted;
        std::optional<std::uint64_t> limit;
        std::optional<int> error;  // nothing: a body of `size` bytes
        std::size_t size;
    };
    // The limit is inclusive: 4096 bytes pass under a limit of 4096 and 4097 do not. The trickle
    // sends 300 chunks of one byte against a limit of 256. The last two cases are far below their
    // limit and fail for another reason: the response uses a coding that the request did not list.
    const std::vector<Case> cases = {
        {"plain body at the limit", "_test/bytes?size=4096", {}, 4096, std::nullopt, 4096},
        {"plain body past the limit", "_test/bytes?size=4097", {}, 4096, HttpErrorCode::dataLengthExceedsMaximum, 0},
        {"chunked body past the limit", "_test/trickle?chunks=300", {}, 256, HttpErrorCode::dataLengthExceedsMaximum, 0},
        {"gzip asked for, inflated within the limit", "_test/gzip?size=65536", {"gzip"}, kMiB, std::nullopt, 65536},
        // 64 MiB of zeros come as some 64 KiB: the limit holds on the inflated bytes.
        {"gzip inflating past the limit", "_test/gzip?size=67108864", {"gzip"}, kMiB,
         HttpErrorCode::dataLengthExceedsMaximum, 0},
        {"gzip not asked for", "_test/gzip?size=16", {}, kMiB, HttpErrorCode::badServerResponse, 0},
        {"only deflate asked for", "_test/gzip?size=16", {"deflate"}, kMiB, HttpErrorCode::badServerResponse, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = get(backend(c.path));
        // Assigned even when empty, which replaces the default list with one that accepts no
        // coding.
        request.acceptedEncodings = c.accepted;
        request.maxBodySize = c.limit;
        const HttpResult result = sendAndWait(request);
        if (c.error) {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error().code, *c.error) << result.error().detail;
        } else {
            ASSERT_TRUE(result.isSuccess()) << result.error().detail;
            // The endpoints send zero bytes, so this compares length and content at once, for gzip
            // after inflation.
            EXPECT_EQ(result.value().body, std::string(c.size, '\0'));
        }
    }
}

TEST_F(CurlHttpTransportTest, Send_ARequestNamingNoBoundIsBoundedByDefault) {
    struct Case {
        const char* name;
        std::string path;
        bool fits;
    };
    // 512 KiB is 524288 bytes: a body of exactly that size fits, and one of 524289 does not.
    constexpr std::uint64_t kDefault = 512 * 1024;
    const Case cases[] = {
        {"plain at the default", "_test/bytes?size=" + std::to_string(kDefault), true},
        {"plain one past", "_test/bytes?size=" + std::to_string(kDefault + 1), false},
        {"gzip inflating to 64 MiB", "_test/gzip?size=67108864", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request keeps its default codings as well. The gzip case ends with the size error
        // and not with badServerResponse, as an empty list would give, so gzip is accepted by
        // default and the default limit counts inflated bytes.
        const HttpResult result = sendAndWait(get(backend(c.path)));
        if (c.fits) {
            ASSERT_TRUE(result.isSuccess()) << result.error().detail;
        } else {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error().code, HttpErrorCode::dataLengthExceedsMaximum);
        }
    }
}

TEST_F(CurlHttpTransportTest, Send_WritesTheBodyToTheFileAsItArrives) {
    quorva::test::TemporaryDirectory folder;
    const auto file = folder / "body.bin";
    quorva::test::writeTextFile(file, std::string(10000, 'x'));  // emptied first

    // %3F and %3D are an escaped ? and =, which keep the inner query inside the "to" parameter.
    // The redirect then leads to a trickle of five bytes.
    HttpRequest request = get(backend("_test/redirect?to=/_test/trickle%3Fchunks%3D5"));
    request.bodyFile = file;
    const HttpResult result = sendAndWait(request);
    ASSERT_TRUE(result.isSuccess()) << result.error().detail;
    EXPECT_EQ(result.value().statusCode, 200);
    EXPECT_TRUE(result.value().body.empty());
    // The old content was made of the same letter, so the length is what proves that it was
    // removed: five bytes remain, not 10000.
    EXPECT_EQ(quorva::test::readTextFile(file), "xxxxx");

    // The parent folder does not exist, so the file cannot be opened. The rest of the request is
    // unchanged.
    request.bodyFile = folder / "missing-folder" / "body.bin";
    const HttpResult unwritable = sendAndWait(request);
    ASSERT_TRUE(unwritable.isFailure());
    EXPECT_EQ(unwritable.error().code, HttpErrorCode::cannotCreateFile);
}

TEST_F(CurlHttpTransportTest, Send_HandsSuccessfulBodiesToTheSinkAsTheyArrive) {
    // Keeps what it is given, and refuses bytes that would take it past `limit`.
    class Sink final : public HttpBodySink {
    public:
        explicit Sink(std::size_t limit) : m_limit(limit) {}
        // Returning nothing lets the exchange go on, and returning a text stops it and becomes the
        // detail of the error. A piece that does not fit is refused whole, so received never grows
        // past m_limit.
        std::optional<std::string> write(std::string_view bytes) override {
            if (received.size() + bytes.size() > m_limit) return std::string("not that");
            received.append(bytes);
            return std::nullopt;
        }
        std::string received;

    private:
        std::size_t m_limit;
    };
    constexpr std::size_t kMiB = 1 << 20;
    const struct {
        const char* name;
        std::string path;
        std::size_t limit;
        int status;  // 0: the sink stops the exchange
        std::string received;
    } cases[] = {
        {"trickled after a redirect", "_test/redirect?to=/_test/trickle%3Fchunks%3D5", kMiB, 200, "xxxxx"},
        {"an error status", "_test/status/503", kMiB, 503, ""},
        {"refused midway", "_test/bytes?size=4194304", kMiB, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test keeps its own reference, so what was received can be read after the exchange.
        // Each case starts with an empty sink.
        auto sink = std::make_shared<Sink>(c.limit);
        HttpRequest request = get(backend(c.path));
        request.bodySink = sink;
        const HttpResult result = sendAndWait(request);
        if (c.status == 0) {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error().code, HttpErrorCode::cannotWriteToFile);
            EXPECT_EQ(result.error().detail, "not that");
            // It had taken the earlier chunks as they came.
            EXPECT_GT(sink->received.size(), c.limit / 2);
            continue;
        }
        ASSERT_TRUE(result.isSuccess()) << result.error().detail;
        EXPECT_EQ(result.value().statusCode, c.status);
        EXPECT_TRUE(result.value().body.empty());
        // For the 503 the sink must stay untouched, although the exchange itself counts as a
        // success.
        EXPECT_EQ(sink->received, c.received);
    }
}

TEST_F(CurlHttpTransportTest, Send_FollowsOnlyRedirectsToTrustedUrls) {
    // The redirect targets reuse the backend's port, so localhost leads back to the same server
    // under another name.
    const std::string port = std::to_string(*Url(backend("")).port());
    struct Case {
        const char* name;
        std::string url;
        std::optional<int> error;  // nothing: the echo answers
    };
    // Five hops are the most that is followed. Plain http is followed to this machine but not to
    // other hosts, even when their name starts with 127. Names under .example do not resolve, so
    // unsupportedURL, and not a lookup error, shows that the target was refused before any
    // connection. Starting from https, plain http is refused even on this machine.
    const std::vector<Case> cases = {
        {"to this machine by name", backend("_test/redirect?to=http://localhost:" + port + "/_test/echo"), std::nullopt},
        {"five hops", backend("_test/redirect?hops=5"), std::nullopt},
        {"six hops", backend("_test/redirect?hops=6"), HttpErrorCode::httpTooManyRedirects},
        {"to plain http elsewhere", backend("_test/redirect?to=http://127.evil.example:" + port + "/_test/echo"),
         HttpErrorCode::unsupportedURL},
        {"to a name that only starts like a loopback address",
         backend("_test/redirect?to=http://127.0.0.1.nip.example:" + port + "/_test/echo"), HttpErrorCode::unsupportedURL},
        {"from https down to http on this machine", tlsBackend("_test/redirect?to=" + backend("_test/echo")),
         HttpErrorCode::unsupportedURL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = get(c.url);
        request.headers = {{"Authorization", "Bearer secret"}};
        // The https case needs it, since the TLS backend turns away clients without a certificate.
        // Over plain http there is no handshake to present it in.
        request.clientIdentity = clientIdentity();
        const HttpResult result = sendAndWait(request);
        if (c.error) {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error().code, *c.error) << result.error().detail;
        } else {
            ASSERT_TRUE(result.isSuccess()) << result.error().detail;
            EXPECT_EQ(json(result).at("path"), "/_test/echo");
        }
    }
}

TEST_F(CurlHttpTransportTest, Send_KeepsCredentialsFromAnotherOriginAfterARedirect) {
    const std::string port = std::to_string(*Url(backend("")).port());
    // Compares the name exactly, so it depends on the spelling in which the echo returns headers.
    // The same-origin check proves that the spelling matches, which gives the later negative check
    // its meaning.
    const auto hasAuthorization = [](const nlohmann::json& echo) {
        return std::any_of(echo.at("headers").begin(), echo.at("headers").end(),
                           [](const auto& field) { return field.at(0) == "Authorization"; });
    };
    HttpRequest request = get(backend("_test/redirect"));
    request.headers = {{"Authorization", "Bearer secret"}};
    const HttpResult sameOrigin = sendAndWait(request);
    ASSERT_TRUE(sameOrigin.isSuccess());
    EXPECT_TRUE(hasAuthorization(json(sameOrigin)));

    // Same machine and same port, but the host is written differently, and that is enough to make
    // it another origin.
    request.url = backend("_test/redirect?to=http://localhost:" + port + "/_test/echo");
    const HttpResult otherOrigin = sendAndWait(request);
    ASSERT_TRUE(otherOrigin.isSuccess());
    EXPECT_FALSE(hasAuthorization(json(otherOrigin)));
}

TEST_F(CurlHttpTransportTest, Send_FailsToConnect_WhenNothingListens) {
    // The inner scope matters: while the server object lives, the kernel would still complete the
    // connection and the request would time out instead of being refused.
    std::string closedUrl;
    {
        SilentServer gone;  // takes a free port, then frees it
        closedUrl = gone.url();
    }
    const HttpResult result = sendAndWait(get(closedUrl));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, HttpErrorCode::cannotConnectToHost);
}

TEST_F(CurlHttpTransportTest, Cancel_CompletesOnceWithCancellation) {
    SilentServer silent;
    std::shared_ptr<HttpTask> task;
    auto outcome = send(get(silent.url()), &task);
    // The calls cover the three moments that could produce a duplicate: the first cancel, a repeat
    // before the completion has run, and one after it.
    task->cancel();
    task->cancel();
    waitFor({outcome});
    task->cancel();
    // Drains the queue before counting, so that a second completion could not go unnoticed.
    shutDownTransport();

    ASSERT_EQ(outcome->results.size(), 1u);
    ASSERT_TRUE(outcome->only().isFailure());
    EXPECT_EQ(outcome->only().error().code, HttpErrorCode::cancelled);
    EXPECT_EQ(outcome->thread, std::this_thread::get_id());
}

TEST_F(CurlHttpTransportTest, Cancel_AfterCompletion_ChangesNothing) {
    std::shared_ptr<HttpTask> task;
    auto outcome = send(get(backend("mapi/utils/date")), &task);
    waitFor({outcome});
    task->cancel();
    shutDownTransport();

    ASSERT_EQ(outcome->results.size(), 1u);
    // The late cancel must not replace the success already delivered.
    EXPECT_TRUE(outcome->only().isSuccess());
}

TEST_F(CurlHttpTransportTest, Cancel_RacingCompletion_CompletesEachSendExactlyOnce) {
    constexpr int kSends = 60;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    // Sized before the loop because send writes through a pointer to an element: a vector that
    // grew would move its elements.
    std::vector<std::shared_ptr<HttpTask>> tasks(kSends);
    for (int i = 0; i < kSends; ++i) outcomes.push_back(send(get(backend("mapi/utils/date")), &tasks[i]));
    // Once answers are coming in, cancel every send from another thread, oldest first,
    // while the worker is finishing the rest.
    waitFor({outcomes.front()});
    std::thread canceller([&tasks] {
        for (auto& task : tasks) task->cancel();
    });
    // Pumps while the other thread is still cancelling, which is what makes the two race.
    waitFor(outcomes);
    // Joined before the first ASSERT of this function, since returning with a joinable thread
    // would terminate the process. The thread also reads tasks by reference, so tasks must outlive
    // it.
    canceller.join();
    shutDownTransport();

    EXPECT_TRUE(outcomes.front()->only().isSuccess());  // it completed before any cancel
    for (int i = 0; i < kSends; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(outcomes[i]->results.size(), 1u);
        const HttpResult& result = outcomes[i]->only();
        // Either ending is allowed for a send, depending on who won. What must hold is one
        // completion each, and no error other than cancellation.
        if (result.isSuccess()) {
            EXPECT_EQ(result.value().statusCode, 200);
        } else {
            EXPECT_EQ(result.error().code, HttpErrorCode::cancelled);
        }
    }
}

TEST_F(CurlHttpTransportTest, Destruction_CancelsEveryExchangeInFlight) {
    // It never answers, so the three exchanges are certain to be still open when the transport
    // ends.
    SilentServer silent;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    std::vector<std::shared_ptr<HttpTask>> tasks(3);
    for (auto& task : tasks) outcomes.push_back(send(get(silent.url()), &task));
    shutDownTransport();
    for (auto& task : tasks) task->cancel();  // the tasks outlive their transport
    // Runs whatever the late cancels might have posted, before the completions are counted.
    m_queue->runUntilIdle();

    for (const auto& outcome : outcomes) {
        ASSERT_EQ(outcome->results.size(), 1u);
        ASSERT_TRUE(outcome->only().isFailure());
        EXPECT_EQ(outcome->only().error().code, HttpErrorCode::cancelled);
    }
}

TEST_F(CurlHttpTransportTest, Tls_AdmitsOnlyTrustedClientIdentities) {
    // system sets neither of the two trust fields, so the transport is left with its default
    // trust.
    enum class Trust { testAuthorityPem, testAuthorityFile, system };
    enum class Identity { none, client, stranger, wrongPassphrase };
    struct Case {
        const char* name;
        Trust trust;
        Identity identity;
        bool succeeds;
        // Left empty where the kind of failure is not pinned down. Those cases still have to fail
        // by something other than a cancellation or a time-out.
        std::optional<int> code;  // checked when given
    };
    const std::vector<Case> cases{
        {"identity of the trusted authority", Trust::testAuthorityPem, Identity::client, true, {}},
        {"authority trusted through a bundle file", Trust::testAuthorityFile, Identity::client, true, {}},
        {"no identity", Trust::testAuthorityPem, Identity::none, false, {}},
        {"identity of a stranger authority", Trust::testAuthorityPem, Identity::stranger, false, {}},
        {"wrong pass phrase", Trust::testAuthorityPem, Identity::wrongPassphrase, false,
         HttpErrorCode::clientCertificateRejected},
        {"server unknown to the system trust", Trust::system, Identity::client, false,
         HttpErrorCode::serverCertificateUntrusted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurlHttpTransportConfiguration configuration;
        if (c.trust == Trust::testAuthorityPem) configuration.caCertificatesPem = s_certificates->caCertificatePem;
        if (c.trust == Trust::testAuthorityFile) configuration.caBundlePath = s_certificates->caCertificateFile.string();
        // Trust is part of the configuration a transport is built with, so each case needs a
        // transport of its own.
        auto transport = makeTransport(configuration);

        HttpRequest request = get(tlsBackend("mapi/utils/date"));
        if (c.identity == Identity::client) request.clientIdentity = clientIdentity();
        if (c.identity == Identity::stranger) {
            request.clientIdentity = ClientIdentity{s_certificates->strangerPkcs12, TestCertificates::kPassphrase};
        }
        if (c.identity == Identity::wrongPassphrase) {
            // The right certificate with the wrong pass phrase: the bundle cannot be opened, so
            // the error concerns the client's certificate and not the server.
            request.clientIdentity = ClientIdentity{s_certificates->clientPkcs12, "wrong"};
        }
        const HttpResult result = sendAndWait(request, *transport);

        if (c.succeeds) {
            ASSERT_TRUE(result.isSuccess()) << result.error().detail;
            EXPECT_EQ(result.value().statusCode, 200);
            EXPECT_EQ(json(result).at("timestamp").get<std::int64_t>(), kFixedTime);
        } else {
            // The streamed text is evaluated only if the exchange succeeded after all, so value()
            // is there to be read.
            ASSERT_TRUE(result.isFailure()) << "status " << result.value().statusCode;
            EXPECT_NE(result.error().code, HttpErrorCode::cancelled);
            EXPECT_NE(result.error().code, HttpErrorCode::timedOut);
            if (c.code) {
                EXPECT_EQ(result.error().code, *c.code) << result.error().detail;
            }
        }
    }
}

TEST_F(CurlHttpTransportTest, Tls_DoesNotLendAnAuthenticatedConnectionToARequestWithoutIdentity) {
    HttpRequest withIdentity = get(tlsBackend("mapi/utils/date"));
    withIdentity.clientIdentity = clientIdentity();
    // Has to succeed first, so that the transport has had an authenticated connection to this
    // server.
    const HttpResult admitted = sendAndWait(withIdentity);
    ASSERT_TRUE(admitted.isSuccess()) << admitted.error().detail;

    // Same transport and same URL, but no identity. Were the earlier connection reused, this
    // request would pass as the previous client.
    const HttpResult refused = sendAndWait(get(tlsBackend("mapi/utils/date")));
    EXPECT_TRUE(refused.isFailure());
}

}  // namespace
}  // namespace platform
