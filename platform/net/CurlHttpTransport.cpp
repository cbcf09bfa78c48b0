/*
 * Performs HTTP exchanges with libcurl's multi interface, called through a table of function
 * pointers. send() wraps the request in an Exchange and queues it; the worker takes the queue
 * over, gives each exchange a Transfer with its own easy handle and drives them together. curl's
 * callbacks fill the Transfer while multiPerform runs, then collectFinished delivers the outcome
 * or follows a redirect. Callers and worker meet at the pending lists and the stop flag, guarded
 * by the engine's mutex, and the Exchange's atomic flag decides who delivers the result.
 */
#include "platform/net/CurlHttpTransport.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/FileWriting.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/TrustedUrlRule.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Longest sleep of the worker when nothing is due; curl's own timers and every send or
// cancel wake it earlier.
constexpr auto kMaxPollWait = std::chrono::milliseconds(1000);

// Several engines may start their workers at the same time; call_once lets the first run
// curl_global_init and holds the others back until it has returned.
void ensureCurlInitialised(const CurlLibrary::Functions& curl) {
    static std::once_flag once;
    std::call_once(once, [&] { curl.globalInit(CURL_GLOBAL_DEFAULT); });
}

// Translates curl's own failures. An error raised by a callback does not come through here: curl
// would report it as a write error, which lands in the default, so collectFinished looks at
// Transfer::failure first.
int httpErrorCodeFor(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpErrorCode::timedOut;
        case CURLE_URL_MALFORMAT: return HttpErrorCode::badURL;
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpErrorCode::unsupportedURL;
        case CURLE_COULDNT_RESOLVE_HOST: return HttpErrorCode::cannotFindHost;
        case CURLE_COULDNT_CONNECT: return HttpErrorCode::cannotConnectToHost;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return HttpErrorCode::networkConnectionLost;
        case CURLE_TOO_MANY_REDIRECTS: return HttpErrorCode::httpTooManyRedirects;
        case CURLE_FILESIZE_EXCEEDED: return HttpErrorCode::dataLengthExceedsMaximum;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING: return HttpErrorCode::badServerResponse;
        case CURLE_PEER_FAILED_VERIFICATION: return HttpErrorCode::serverCertificateUntrusted;
        case CURLE_SSL_CERTPROBLEM: return HttpErrorCode::clientCertificateRejected;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CIPHER: return HttpErrorCode::secureConnectionFailed;
        // Everything else reads as being offline, which is how callers treat it anyway.
        default: return HttpErrorCode::notConnectedToInternet;
    }
}

// An empty buffer falls back to curl's general text for the code. Callers pass null when the
// failure came from setting an option rather than from a transfer.
HttpError errorFor(const CurlLibrary::Functions& curl, CURLcode code, const char* errorBuffer) {
    std::string detail = (errorBuffer != nullptr && errorBuffer[0] != '\0') ? errorBuffer : curl.easyStrerror(code);
    return HttpError::withCode(httpErrorCodeFor(code), std::move(detail));
}

// The result is a view into the caller's text and valid only as long as that text. Nothing but
// blanks gives an empty view, which is how onHeaderLine spots the line that ends the fields.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// One send, shared by the caller's task and the worker. Whoever finishes it first (the
// worker with the outcome, or a cancel) delivers; later attempts are dropped.
struct Exchange {
    // The worker reads the request until the transfer is gone, and curl keeps a pointer to its
    // body, so it must not change after send().
    HttpRequest request;
    std::shared_ptr<DispatchQueueProtocol> queue;
    HttpCompletion completion;
    std::atomic<bool> finished{false};

    // Returns true for the one call that delivers. A cancel and the worker may race here without a
    // lock: just one of them finds the flag false, and only that one touches the completion.
    // Completion and result move into the posted block, so the Exchange need not outlive it.
    bool finish(HttpResult result) {
        if (finished.exchange(true)) return false;
        queue->async([completion = std::move(completion), result = std::move(result)]() mutable {
            completion(std::move(result));
        });
        return true;
    }
    bool isFinished() const { return finished.load(); }
};

// Worker-side state of an exchange that is on the multi handle.
struct Transfer {
    const CurlLibrary::Functions& curl;
    std::shared_ptr<Exchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    // curl writes here during the transfer and hands the Transfer's address to the callbacks, so
    // the object must stay where it is: it cannot be copied and lives behind a unique_ptr.
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    SteadyClock::time_point started;
    SteadyClock::time_point lastProgress;
    curl_off_t bytesSeen = 0;
    // The body file, when the request names one.
    int bodyFile = -1;
    // Body bytes received so far, as onBody gets them after decoding, to compare with bodyLimit().
    std::uint64_t bodyBytes = 0;
    // Set by a callback that stops the exchange, in place of what curl would report.
    std::optional<HttpError> failure;
    int redirects = 0;

    explicit Transfer(const CurlLibrary::Functions& functions) : curl(functions) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle goes before the header list because it still points at it. If it was added
    // to the multi handle, it must be off it by now, which removeTransfer sees to.
    ~Transfer() {
        closeBodyFile();
        if (easy != nullptr) curl.easyCleanup(easy);
        if (headerList != nullptr) curl.slistFreeAll(headerList);
    }

    void markProgress() { lastProgress = SteadyClock::now(); }
    // The earlier of two limits: silence since the last progress and total time since the start.
    // With a timeout of 30 s, a deadline of 120 s and the last progress at 100 s, the first gives
    // 130 s and the second 120 s, so the transfer expires at 120 s.
    SteadyClock::time_point deadline() const {
        return std::min(lastProgress + exchange->request.timeout, started + exchange->request.deadline);
    }
    // False means that close() failed, which can be the first sign of data that was not written.
    // The descriptor becomes -1 either way, so the destructor does not close it again.
    bool closeBodyFile() {
        if (bodyFile < 0) return true;
        const bool closed = ::close(std::exchange(bodyFile, -1)) == 0;
        return closed;
    }
    // Stops the exchange from inside a callback with the error the caller will see.
    size_t fail(int code, std::string detail) {
        // The callbacks return this 0 as the number of bytes taken; being less than the chunk's
        // length, it makes curl abort the transfer.
        failure = HttpError::withCode(code, std::move(detail));
        return 0;
    }
    long status() const {
        long code = 0;
        curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }
    // A redirect is followed, not delivered: its own body is dropped.
    bool isRedirect() const {
        // A 3xx answer without a Location, such as a 304, is no redirect here and is delivered
        // like any other answer.
        const long code = status();
        return code >= 300 && code < 400 && findHeader(response.headers, "Location").has_value();
    }
};

// Bound of an answer whose request names none: room for any JSON document the app reads. A
// body sink bounds what it takes itself (a stream may run all day).
constexpr std::uint64_t kDefaultMaxBodySize = 512 * 1024;

// The request's own limit wins, even with a sink. Without one a sink is unbounded, and a body kept
// in memory or in a file gets 512 * 1024 = 524288 bytes.
std::optional<std::uint64_t> bodyLimit(const HttpRequest& request) {
    if (request.maxBodySize) return request.maxBodySize;
    if (request.bodySink) return std::nullopt;
    return kDefaultMaxBodySize;
}

// Sends each chunk to one place: the sink, else the file, else memory. Returning the full length
// tells curl to go on, so dropped bytes are reported as taken too.
size_t onBody(char* data, size_t size, size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const size_t length = size * count;
    transfer.markProgress();
    if (transfer.isRedirect()) return length;
    // Counted before storing, so the chunk that crosses the limit is not kept. With a limit of 100
    // and 90 bytes received, a chunk of 10 passes and one of 11 ends the exchange.
    transfer.bodyBytes += length;
    const auto limit = bodyLimit(transfer.exchange->request);
    if (limit && transfer.bodyBytes > *limit) {
        return transfer.fail(HttpErrorCode::dataLengthExceedsMaximum,
                             "body longer than " + std::to_string(*limit) + " bytes");
    }
    if (const auto& sink = transfer.exchange->request.bodySink) {
        const long status = transfer.status();
        // The sink gets the body of a 2xx answer alone; an error page is swallowed, and the caller
        // learns of it from the status code.
        if (status < 200 || status > 299) return length;
        if (auto refused = sink->write(std::string_view(data, length))) {
            return transfer.fail(HttpErrorCode::cannotWriteToFile, std::move(*refused));
        }
    } else if (transfer.bodyFile >= 0) {
        if (!writeAll(transfer.bodyFile, data, length)) {
            return transfer.fail(HttpErrorCode::cannotWriteToFile, std::strerror(errno));
        }
    } else {
        transfer.response.body.append(data, length);
    }
    return length;
}


// The first content coding of the answer that the request did not ask for, if any.
std::optional<std::string> unaskedEncoding(const HttpHeaders& headers, const std::vector<std::string>& accepted) {
    // The field may occur more than once, and each may list several codings. With "gzip, br" and
    // only gzip accepted, the first round passes "gzip" and leaves " br", and the second returns
    // "br".
    for (const auto& [name, value] : headers) {
        if (!headerNamesEqual(name, "Content-Encoding")) continue;
        std::string_view rest = value;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string coding = asciiLowercased(trimmed(rest.substr(0, comma)));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (coding.empty() || coding == "identity") continue;
            const bool asked = std::any_of(accepted.begin(), accepted.end(),
                                           [&](const std::string& a) { return asciiLowercased(a) == coding; });
            if (!asked) return coding;
        }
    }
    return std::nullopt;
}

// curl calls this once for each complete line, line ending included, and for interim answers too.
// A line that fits no branch, such as one without a colon, is ignored.
size_t onHeaderLine(char* data, size_t size, size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    transfer.markProgress();
    const std::string_view raw(data, size * count);
    auto& headers = transfer.response.headers;
    if (trimmed(raw).empty()) {
        // The end of one answer's fields: its coding is checked before any of its body is read.
        if (transfer.isRedirect()) return raw.size();
        // curl passes a coding it was not told to decode through as it is, so the caller would
        // take the encoded bytes for the content.
        if (const auto coding = unaskedEncoding(headers, transfer.exchange->request.acceptedEncodings)) {
            return transfer.fail(HttpErrorCode::badServerResponse, "content coding \"" + *coding + "\" not asked for");
        }
    } else if (raw.starts_with("HTTP/")) {
        // A new status line: interim (1xx) and redirect responses leave nothing behind.
        headers.clear();
    } else if ((raw.starts_with(' ') || raw.starts_with('\t')) && !headers.empty()) {
        // A line that starts with a blank continues the field before it: "X-A: one" followed by "
        // two" gives the value "one two".
        const auto continuation = trimmed(raw);
        if (!continuation.empty()) headers.back().second.append(" ").append(continuation);
    } else if (const auto colon = raw.find(':'); colon != std::string_view::npos) {
        // Split at the first colon only, so "Via: a:80" gives the name "Via" and the value "a:80".
        // Repeated fields stay separate entries in the order received.
        headers.emplace_back(std::string(trimmed(raw.substr(0, colon))),
                             std::string(trimmed(raw.substr(colon + 1))));
    }
    return size * count;
}

// curl calls this regularly even when nothing moves, so only a changed byte count is progress. An
// upload shows up here alone, as the other callbacks run on received data. Returning 0 lets the
// transfer go on.
int onProgress(void* userData, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<Transfer*>(userData);
    if (downloaded + uploaded != transfer.bytesSeen) {
        transfer.bytesSeen = downloaded + uploaded;
        transfer.markProgress();
    }
    return 0;
}

}  // namespace

// Owns the worker thread. enqueue(), cancel() and stop() are called from other threads: they leave
// work under the mutex and wake the worker, which makes the curl calls itself, apart from
// multiWakeup and the final multiCleanup.
class CurlHttpTransport::Engine {
public:
    explicit Engine(CurlHttpTransportConfiguration configuration)
        : m_configuration(std::move(configuration)) {
        m_thread = std::thread([this] { run(); });
    }

    ~Engine() {
        // The worker must have ended before the multi handle is freed. m_multi is null when the
        // library could not be loaded, and no curl function is called then.
        stop();
        if (m_multi != nullptr) curl().multiCleanup(m_multi);
    }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void enqueue(const std::shared_ptr<Exchange>& exchange) {
        bool accepted = false;
        {
            // stop() sets the flag under the same lock, so an exchange is either in the list
            // before the worker's last look or turned away here; none is left without a result.
            std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_pendingStarts.push_back(exchange);
                accepted = true;
            }
        }
        if (!accepted) {
            exchange->finish(err(HttpError::withCode(HttpErrorCode::cancelled)));
            return;
        }
        wake();
    }

    // The exchange has delivered its cancellation by now; this has the worker drop its transfer. A
    // stopping worker clears its transfers anyway, so nothing is queued then.
    void cancel(std::shared_ptr<Exchange> exchange) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) return;
            m_pendingCancels.push_back(std::move(exchange));
        }
        wake();
    }

    // Runs twice when the transport's destructor is followed by the engine's; the second call
    // finds the thread no longer joinable. It must not run on the worker, which cannot join
    // itself.
    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        wake();
        if (m_thread.joinable()) m_thread.join();
    }

private:
    // Until the library is loaded the worker only waits for it; a send meanwhile stays pending.
    void wake() {
        // The worker may sleep in either of two places, so both are signalled: the condition
        // variable for refuseEverySend, multiWakeup for multiPoll. A non-null m_multi also proves
        // that m_library is set, since run() publishes both under one lock.
        CURLM* multi = nullptr;
        {
            std::lock_guard lock(m_mutex);
            multi = m_multi;
        }
        m_wake.notify_one();
        // The multi handle lives until the engine is destroyed, after the worker has ended.
        if (multi != nullptr) curl().multiWakeup(multi);
    }

    const CurlLibrary::Functions& curl() const { return m_library->functions(); }

    // Loading on the worker keeps the constructor from waiting for it. Sends that arrive meanwhile
    // sit in m_pendingStarts until one of the two loops takes them.
    void run() {
        auto library = m_configuration.library ? m_configuration.library : CurlLibrary::shared();
        CURLM* multi = nullptr;
        if (library->isLoaded()) {
            ensureCurlInitialised(library->functions());
            multi = library->functions().multiInit();
        }
        {
            std::lock_guard lock(m_mutex);
            m_library = library;
            m_multi = multi;
        }
        if (!library->isLoaded()) return refuseEverySend(library->error());
        if (multi == nullptr) return refuseEverySend("curl_multi_init failed");
        runTransfers();
    }

    // Without curl each send fails at once, with the reason.
    void refuseEverySend(const std::string& reason) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // The condition is tested before sleeping, so sends queued while the library was
            // loading are found although their notification reached no one.
            m_wake.wait(lock, [this] { return m_stopping || !m_pendingStarts.empty(); });
            auto starts = std::exchange(m_pendingStarts, {});
            m_pendingCancels.clear();
            // Read under the same lock as the list, so a send accepted before the stop is in this
            // batch and gets its answer before the loop ends.
            const bool stopping = m_stopping;
            lock.unlock();
            for (auto& exchange : starts) {
                exchange->finish(err(stopping ? HttpError::withCode(HttpErrorCode::cancelled)
                                              : HttpError::withCode(HttpErrorCode::unknown, reason)));
            }
            if (stopping) return;
            lock.lock();
        }
    }

    void runTransfers() {
        for (;;) {
            std::vector<std::shared_ptr<Exchange>> starts;
            std::vector<std::shared_ptr<Exchange>> cancels;
            bool stopping = false;
            {
                std::lock_guard lock(m_mutex);
                starts.swap(m_pendingStarts);
                cancels.swap(m_pendingCancels);
                stopping = m_stopping;
            }
            // Last round: exchanges not yet started and those under way complete as cancelled.
            // Emptying m_transfers also frees the easy handles before the destructor frees the
            // multi handle.
            if (stopping) {
                for (auto& exchange : starts) {
                    exchange->finish(err(HttpError::withCode(HttpErrorCode::cancelled)));
                }
                while (!m_transfers.empty()) {
                    m_transfers.begin()->second->exchange->finish(
                        err(HttpError::withCode(HttpErrorCode::cancelled)));
                    removeTransfer(m_transfers.begin()->first);
                }
                return;
            }
            // Starts go before cancels. When one round holds both for the same exchange, start()
            // sees it finished and returns, and removeTransferOf then finds nothing.
            for (auto& exchange : starts) start(std::move(exchange));
            for (const auto& exchange : cancels) removeTransferOf(*exchange);

            int running = 0;
            // The callbacks run inside this call. Finished transfers are collected before idle
            // ones expire, so an answer that is already complete is not reported as a timeout.
            curl().multiPerform(m_multi, &running);
            collectFinished();
            expireIdleTransfers();
            // Sleeps until a socket is ready, a curl timer is due, multiWakeup is called or the
            // wait is over. A wake-up sent before the sleep begins still ends it, so a send queued
            // since the swap is not left waiting.
            curl().multiPoll(m_multi, nullptr, 0, pollWaitMilliseconds(), nullptr);
        }
    }

    // Each early return leaves the Transfer to its destructor, which frees whatever was set up so
    // far.
    void start(std::shared_ptr<Exchange> exchange) {
        if (exchange->isFinished()) return;  // cancelled before it reached the worker
        auto transfer = std::make_unique<Transfer>(curl());
        transfer->exchange = std::move(exchange);
        transfer->easy = curl().easyInit();
        if (transfer->easy == nullptr) {
            transfer->exchange->finish(err(HttpError::withCode(HttpErrorCode::unknown, "curl_easy_init failed")));
            return;
        }
        if (const CURLcode code = configure(*transfer); code != CURLE_OK) {
            transfer->exchange->finish(err(errorFor(curl(), code, nullptr)));
            return;
        }
        if (const auto& path = transfer->exchange->request.bodyFile) {
            // An existing file is emptied; a new one is open to its owner alone. O_CLOEXEC keeps
            // the descriptor from programs that the process executes.
            transfer->bodyFile = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (transfer->bodyFile < 0) {
                transfer->exchange->finish(err(HttpError::withCode(HttpErrorCode::cannotCreateFile,
                                                                   path->string() + ": " + std::strerror(errno))));
                return;
            }
        }
        transfer->started = SteadyClock::now();
        transfer->markProgress();
        curl().multiAddHandle(m_multi, transfer->easy);
        CURL* easy = transfer->easy;
        // Moving the unique_ptr leaves the Transfer at its address, which curl already holds as
        // the callbacks' user data.
        m_transfers.emplace(easy, std::move(transfer));
    }

    CURLcode configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.exchange->request;
        CURLcode code = CURLE_OK;
        // After the first failure the remaining calls do nothing, so the code returned is that of
        // the first option refused.
        const auto set = [&](CURLoption option, auto value) {
            if (code == CURLE_OK) code = curl().easySetopt(easy, option, value);
        };

        set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by the worker, which checks each hop first.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        // Without this option curl asks for no coding and decodes none. The list becomes one
        // value: "gzip" and "br" give "gzip, br".
        if (!request.acceptedEncodings.empty()) {
            std::string accepted;
            for (const auto& coding : request.acceptedEncodings) accepted += (accepted.empty() ? "" : ", ") + coding;
            set(CURLOPT_ACCEPT_ENCODING, accepted.c_str());
        }
        // Lets curl refuse by the announced length before the body arrives; onBody covers answers
        // that announce none. The cap keeps a limit above the maximum of curl_off_t from turning
        // negative in the cast.
        if (const auto limit = bodyLimit(request)) {
            const auto largest = static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max());
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(*limit, largest)));
        }
        set(CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_HEADERFUNCTION, &onHeaderLine);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &onProgress);
        set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
        if (m_configuration.userAgent) set(CURLOPT_USERAGENT, m_configuration.userAgent->c_str());

        // curl keeps the pointer and does not copy the bytes. The explicit size lets the body
        // contain zero bytes. Setting the fields also turns the request into a POST, so the other
        // methods have to put their own name in afterwards.
        const auto sendBody = [&] {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        };
        switch (request.method) {
            case HttpMethod::get:
                if (request.body.empty()) {
                    set(CURLOPT_HTTPGET, 1L);
                } else {
                    sendBody();
                    set(CURLOPT_CUSTOMREQUEST, "GET");
                }
                break;
            case HttpMethod::head: set(CURLOPT_NOBODY, 1L); break;
            case HttpMethod::post:
                set(CURLOPT_POST, 1L);
                // Needed for an empty body too: it states a length of zero, where curl would
                // otherwise ask its read callback for data.
                sendBody();
                break;
            case HttpMethod::put:
            case HttpMethod::patch:
            case HttpMethod::delete_:
                if (!request.body.empty()) sendBody();
                set(CURLOPT_CUSTOMREQUEST, std::string(httpMethodName(request.method)).c_str());
                break;
        }

        // curl does not copy the list, so the Transfer owns it until the easy handle is gone.
        transfer.headerList = headerList(request, {});
        set(CURLOPT_HTTPHEADER, transfer.headerList);

        if (m_configuration.caCertificatesPem) {
            // CURL_BLOB_COPY makes curl take its own copy during the call, so the local blob may
            // go out of scope. The const_cast is there because curl_blob holds a non-const
            // pointer.
            curl_blob blob{const_cast<char*>(m_configuration.caCertificatesPem->data()),
                           m_configuration.caCertificatesPem->size(), CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &blob);
        } else if (m_configuration.caBundlePath) {
            set(CURLOPT_CAINFO, m_configuration.caBundlePath->c_str());
        }
        if (request.clientIdentity) {
            const ClientIdentity& identity = *request.clientIdentity;
            curl_blob blob{const_cast<char*>(identity.pkcs12.data()), identity.pkcs12.size(),
                           CURL_BLOB_COPY};
            set(CURLOPT_SSLCERT_BLOB, &blob);
            set(CURLOPT_SSLCERTTYPE, "P12");
            set(CURLOPT_KEYPASSWD, identity.passphrase.c_str());
        }
        return code;
    }

    // The request's fields as curl sends them, leaving out those named in `dropped`.
    curl_slist* headerList(const HttpRequest& request, std::initializer_list<std::string_view> dropped) const {
        curl_slist* list = nullptr;
        for (const auto& [name, value] : request.headers) {
            const bool drop = std::any_of(dropped.begin(), dropped.end(),
                                          [&](std::string_view d) { return headerNamesEqual(name, d); });
            if (drop) continue;
            // "Name;" is curl's way of sending a field with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            list = curl().slistAppend(list, line.c_str());
        }
        // A body would otherwise wait for "100 Continue" from servers that never send it.
        if (!findHeader(request.headers, "Expect")) list = curl().slistAppend(list, "Expect:");
        return list;
    }

    void collectFinished() {
        int remaining = 0;
        while (CURLMsg* message = curl().multiInfoRead(m_multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = m_transfers.find(message->easy_handle);
            if (found == m_transfers.end()) continue;
            Transfer& transfer = *found->second;
            // Copied now, because the message is no longer valid once the handle leaves the multi
            // handle, as happens in follow() and removeTransfer().
            const CURLcode code = message->data.result;
            if (code == CURLE_OK && transfer.isRedirect()) {
                if (const auto refused = follow(transfer)) {
                    transfer.exchange->finish(err(*refused));
                    removeTransfer(found->first);
                }
                // The transfer stays in the map: follow() has put the same handle back for the
                // next hop.
                continue;
            }
            if (transfer.failure) {
                transfer.exchange->finish(err(*transfer.failure));
            } else if (code != CURLE_OK) {
                transfer.exchange->finish(err(errorFor(curl(), code, transfer.errorBuffer.data())));
            } else if (!transfer.closeBodyFile()) {
                transfer.exchange->finish(err(HttpError::withCode(HttpErrorCode::cannotWriteToFile, std::strerror(errno))));
            } else {
                // A status that is not a followed redirect counts as success here, 404 and 500
                // included; the caller judges it. The URL is that of the last hop.
                char* effectiveUrl = nullptr;
                curl().easyGetinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl);
                transfer.response.statusCode = static_cast<int>(transfer.status());
                transfer.response.url = effectiveUrl != nullptr ? effectiveUrl : transfer.exchange->request.url;
                transfer.exchange->finish(ok(std::move(transfer.response)));
            }
            removeTransfer(found->first);
        }
    }

    // Starts the next hop of a redirect on the same handle, or says why it is refused: past
    // the hop limit, from https down to http, or to a URL the app would not be configured with.
    std::optional<HttpError> follow(Transfer& transfer) {
        // curl resolves the Location against the current URL, so the target is absolute. Both
        // strings belong to the easy handle and are copied before it changes.
        char* target = nullptr;
        char* current = nullptr;
        curl().easyGetinfo(transfer.easy, CURLINFO_REDIRECT_URL, &target);
        curl().easyGetinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &current);
        if (target == nullptr) return HttpError::withCode(HttpErrorCode::badServerResponse, "redirect without a target");
        // With maxRedirects at 5, the fifth redirect brings the count to 5 and is followed; the
        // sixth brings it to 6 and is refused.
        if (++transfer.redirects > m_configuration.maxRedirects) {
            return HttpError::withCode(HttpErrorCode::httpTooManyRedirects);
        }
        const std::string next = target;
        const Url from(current != nullptr ? current : transfer.exchange->request.url);
        const Url to(next);
        const auto schemeOf = [](const Url& url) { return asciiLowercased(url.scheme().value_or("")); };
        if ((schemeOf(from) == "https" && schemeOf(to) != "https") || !TrustedUrlRule::admits(to)) {
            return HttpError::withCode(HttpErrorCode::unsupportedURL, "redirect to " + next + " refused");
        }
        // Going from http to https on the same host is allowed but counts as another origin.
        const bool sameOrigin = schemeOf(from) == schemeOf(to) && from.host() == to.host() && from.port() == to.port();
        const long status = transfer.status();
        // A 302 turns a POST into a GET but leaves a PUT with its method and body; a 303 turns
        // both into a GET. HEAD stays HEAD, and a 307 or 308 changes nothing.
        const HttpMethod method = transfer.exchange->request.method;
        // As browsers do: a 303, and a 301 or 302 answering a POST, are followed with a GET.
        const bool becomesGet =
            method != HttpMethod::head && (status == 303 || (method == HttpMethod::post && (status == 301 || status == 302)));

        // The handle must be off the multi handle to be started again; adding it back below begins
        // the next hop.
        curl().multiRemoveHandle(m_multi, transfer.easy);
        CURLcode code = curl().easySetopt(transfer.easy, CURLOPT_URL, next.c_str());
        if (becomesGet) {
            // Without clearing the custom name the old method would still be sent; HTTPGET then
            // drops the body.
            curl().easySetopt(transfer.easy, CURLOPT_CUSTOMREQUEST, nullptr);
            curl().easySetopt(transfer.easy, CURLOPT_HTTPGET, 1L);
        }
        if (!sameOrigin) {
            // Credentials of the first origin are not handed to another.
            curl().slistFreeAll(std::exchange(transfer.headerList, nullptr));
            // Later hops keep the shorter list, even one that leads back to the first origin.
            transfer.headerList = headerList(transfer.exchange->request, {"Authorization", "Cookie"});
            curl().easySetopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headerList);
        }
        if (code != CURLE_OK) return errorFor(curl(), code, nullptr);
        // The next hop begins with an empty answer. The start time is left alone, so the request's
        // deadline covers the whole chain of hops.
        transfer.response = HttpResponse{};
        transfer.bodyBytes = 0;
        // Both calls are needed: truncating leaves the write position where it was, and a later
        // write would leave a gap of zeros before it.
        if (transfer.bodyFile >= 0 && (::ftruncate(transfer.bodyFile, 0) != 0 || ::lseek(transfer.bodyFile, 0, SEEK_SET) != 0)) {
            return HttpError::withCode(HttpErrorCode::cannotWriteToFile, std::strerror(errno));
        }
        curl().multiAddHandle(m_multi, transfer.easy);
        return std::nullopt;
    }

    void expireIdleTransfers() {
        const auto now = SteadyClock::now();
        // Gathered first, because removeTransfer erases from the map that the loop walks.
        std::vector<CURL*> expired;
        for (const auto& [easy, transfer] : m_transfers) {
            if (now >= transfer->deadline()) expired.push_back(easy);
        }
        for (CURL* easy : expired) {
            m_transfers.at(easy)->exchange->finish(err(HttpError::withCode(HttpErrorCode::timedOut)));
            removeTransfer(easy);
        }
    }

    int pollWaitMilliseconds() const {
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kMaxPollWait);
        const auto now = SteadyClock::now();
        for (const auto& [easy, transfer] : m_transfers) {
            // Rounded up: 0.4 ms left becomes 1 ms, where 0 would make the worker spin until the
            // deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(transfer->deadline() - now);
            // Keeps the shortest wait, never below 0: with 1500, 250 and -3 ms left, it goes from
            // 1000 to 1000, 250 and 0.
            wait = std::clamp(left, std::chrono::milliseconds(0), wait);
        }
        return static_cast<int>(wait.count());
    }

    // Compares addresses, as the map is keyed by curl's handle. Nothing is found when the exchange
    // never started or has already ended.
    void removeTransferOf(const Exchange& exchange) {
        const auto found = std::find_if(m_transfers.begin(), m_transfers.end(),
                                        [&](const auto& entry) { return entry.second->exchange.get() == &exchange; });
        if (found != m_transfers.end()) removeTransfer(found->first);
    }

    // The handle leaves the multi handle before erase() destroys the Transfer, whose destructor
    // cleans it up. The key is taken by value because callers pass the map entry's own key, which
    // erase() destroys.
    void removeTransfer(CURL* easy) {
        curl().multiRemoveHandle(m_multi, easy);
        m_transfers.erase(easy);
    }

    const CurlHttpTransportConfiguration m_configuration;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Set once by the worker when the library is loaded.
    std::shared_ptr<const CurlLibrary> m_library;
    CURLM* m_multi = nullptr;
    std::vector<std::shared_ptr<Exchange>> m_pendingStarts;
    std::vector<std::shared_ptr<Exchange>> m_pendingCancels;
    bool m_stopping = false;

    // Touched by the worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> m_transfers;

    std::thread m_thread;
};

namespace {

// Holds the engine weakly, so a task kept after the transport is destroyed does not keep the
// engine alive. Dropping the task does not cancel the exchange.
class CurlHttpTask final : public HttpTask {
public:
    CurlHttpTask(std::shared_ptr<Exchange> exchange, std::weak_ptr<CurlHttpTransport::Engine> engine)
        : m_exchange(std::move(exchange)), m_engine(std::move(engine)) {}

    void cancel() override {
        // Delivers first, so the caller's answer does not wait for the worker to stop the
        // transfer. False means that an outcome was delivered already, and nothing is left to
        // stop.
        if (!m_exchange->finish(err(HttpError::withCode(HttpErrorCode::cancelled)))) return;
        if (auto engine = m_engine.lock()) engine->cancel(m_exchange);
    }

private:
    std::shared_ptr<Exchange> m_exchange;
    std::weak_ptr<CurlHttpTransport::Engine> m_engine;
};

}  // namespace

CurlHttpTransport::CurlHttpTransport(CurlHttpTransportConfiguration configuration)
    : m_engine(std::make_shared<Engine>(std::move(configuration))) {}

CurlHttpTransport::CurlHttpTransport() : CurlHttpTransport(CurlHttpTransportConfiguration{}) {}

CurlHttpTransport::~CurlHttpTransport() {
    // Join the worker here, whoever else still holds the engine through a task.
    m_engine->stop();
}

std::shared_ptr<HttpTask> CurlHttpTransport::send(HttpRequest request,
                                                  std::shared_ptr<DispatchQueueProtocol> completionQueue,
                                                  HttpCompletion completion) {
    // Both must be set; the assert checks this only where NDEBUG is not defined. The completion
    // may be queued before send() returns, as the worker can finish the exchange at once.
    assert(completionQueue && completion);
    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    exchange->queue = std::move(completionQueue);
    exchange->completion = std::move(completion);
    m_engine->enqueue(exchange);
    return std::make_shared<CurlHttpTask>(std::move(exchange), m_engine);
}

}  // namespace platform
