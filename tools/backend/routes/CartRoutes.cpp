/*
 * Stores posted carts in memory, answers each with a DataMatrix image of its text, and reads them
 * back by id. All handlers share one CartService, whose mutex guards its changing state; a post
 * takes that lock in short stretches, not while it sleeps or encodes, so several posts can
 * overlap. The test endpoints change what later requests see: the answer mode shapes the reply to
 * a post, and a status set by hand overrides the clock.
 */
#include "routes/CartRoutes.h"

#include "routes/PngImage.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace backend {

namespace {

constexpr const char* kCartsPath = "/service-cart/v1/carts";
constexpr int kDefaultImageSize = 300;

struct StoredCart {
    std::string body;
    std::string png;
    std::int64_t postedAt = 0;
    // Set by the test endpoint; it wins over the clock.
    std::optional<std::string> status;
};

struct CartService {
    explicit CartService(const BackendClock& clock) : clock(clock) {}

    // Call with the mutex held, since the test endpoint can change the status at any moment. The
    // end of the delay counts as passed: posted at 1000 with a delay of 60, a cart is pending at
    // 1059 and validated at 1060.
    std::string statusOf(const StoredCart& cart) const {
        if (cart.status) return *cart.status;
        if (validationSeconds && clock.epochSeconds() >= cart.postedAt + *validationSeconds) return "validated";
        return "pending";
    }

    // Held by reference, so the clock must outlive the routes, whose handlers keep this service
    // alive.
    const BackendClock& clock;
    std::optional<std::int64_t> validationSeconds;
    std::mutex mutex;
    std::string answer;
    int slowMilliseconds = 0;
    std::map<std::string, StoredCart> carts;
    // Ids in the order posted. It changes together with the map under one lock, so each id listed
    // here is also a key there.
    std::vector<std::string> order;
    // Not set back by a reset, so carts posted after one get new ids.
    int nextId = 1;
    int posts = 0;
    int inFlight = 0;
    int maxInFlight = 0;
};

// Counts the posts being answered, so a test can see how many a client had in flight.
class InFlight {
public:
    // Constructor and destructor both take the mutex, which isn't recursive, so this object must
    // be created and destroyed while its thread doesn't hold the lock.
    explicit InFlight(CartService& service) : m_service(service) {
        std::lock_guard lock(m_service.mutex);
        ++m_service.posts;
        ++m_service.inFlight;
        m_service.maxInFlight = std::max(m_service.maxInFlight, m_service.inFlight);
    }
    ~InFlight() {
        std::lock_guard lock(m_service.mutex);
        --m_service.inFlight;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    CartService& m_service;
};

// Brings the size into 32 to 2000: 5 gives 32 and 9000 gives 2000. Text that isn't a number, or is
// too large for an int, makes stoi throw and gives 300.
int requestedSize(const httplib::Request& request) {
    if (!request.has_param("size")) return kDefaultImageSize;
    try {
        return std::clamp(std::stoi(request.get_param_value("size")), 32, 2000);
    } catch (...) {
        return kDefaultImageSize;
    }
}

void post(CartService& service, const httplib::Request& request, httplib::Response& response) {
    InFlight counted(service);
    std::string answer;
    int slowMilliseconds = 0;
    {
        std::lock_guard lock(service.mutex);
        // Copied out so that the whole call works with one mode even if a test switches it
        // meanwhile, and so that the sleep happens outside the lock. A "slow" post then goes on to
        // the normal answer.
        answer = service.answer;
        slowMilliseconds = service.slowMilliseconds;
    }
    if (answer == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds));
    if (answer == "500") {
        response.status = 500;
        response.set_content(R"({"error":"internal"})", "application/json");
        return;
    }

    // With exceptions turned off, bad JSON gives a discarded value, which isn't an object and so
    // ends in the 400. The key is checked before its type because indexing a const object needs it
    // to exist.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("datamatrix_content") || !body["datamatrix_content"].is_string()) {
        response.status = 400;
        response.set_content(R"({"error":"datamatrix_content missing"})", "application/json");
        return;
    }
    const std::string content = body["datamatrix_content"].get<std::string>();
    // Drawn before the cart is stored: if encoding throws, no cart is left behind and no id is
    // used up.
    const std::string png = dataMatrixPng(content, requestedSize(request));

    std::string id;
    {
        std::lock_guard lock(service.mutex);
        char text[32];
        std::snprintf(text, sizeof(text), "cart-%06d", service.nextId++);
        id = text;
        service.carts[id] = StoredCart{request.body, png, service.clock.epochSeconds(), std::nullopt};
        service.order.push_back(id);
    }

    // The cart is already stored whatever the mode, so a deliberately odd reply still leaves one
    // that can be read back.
    response.status = answer == "status-200" ? 200 : 201;
    if (answer == "empty") {
        response.set_header("X-Object-Id", id);
        return;
    }
    if (answer == "not-png") {
        response.set_header("X-Object-Id", id);
        response.set_content("<html><body>not an image</body></html>", "text/html");
        return;
    }
    if (answer == "oversized") {
        // The 8-byte signature and the 25 bytes of IHDR make 33, so the start is that of a real
        // PNG while the whole comes to 1,049,088 bytes, 512 over 1 MiB.
        std::string huge = png.substr(0, 33);  // signature and IHDR, then filler
        huge.resize(1024 * 1024 + 512, '\0');
        response.set_header("X-Object-Id", id);
        response.set_content(huge, "image/png");
        return;
    }
    // HTTP header names ignore case, so a client should still find this id. "bad-id" sends
    // ../cart-000001?x=1, which would alter the path of a URL built from it.
    if (answer == "lowercase-id") {
        response.set_header("x-object-id", id);
    } else if (answer == "bad-id") {
        response.set_header("X-Object-Id", "../" + id + "?x=1");
    } else if (answer != "no-id") {
        response.set_header("X-Object-Id", id);
    }
    response.set_content(png, "image/png");
}

void get(CartService& service, const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1].str();
    // Held to the end, because a reset in between would destroy the cart that was found.
    std::lock_guard lock(service.mutex);
    const auto found = service.carts.find(id);
    if (found == service.carts.end()) {
        response.status = 404;
        response.set_content(R"({"error":"not found"})", "application/json");
        return;
    }
    if (request.get_header_value("Accept").find("image/png") != std::string::npos) {
        response.set_content(found->second.png, "image/png");
        return;
    }
    const auto body = nlohmann::json::parse(found->second.body, nullptr, false);
    nlohmann::json record = nlohmann::json::object();
    for (const char* key : {"datamatrix_content", "created_by_app", "device_type", "device_id", "device_advertisers_id"}) {
        if (body.contains(key)) record[key] = body[key];
    }
    record["created_by"] = "quorva-backend";
    record["status"] = service.statusOf(found->second);
    response.set_content(record.dump(), "application/json");
}

}  // namespace

std::string dataMatrixPng(const std::string& content, int size) {
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::DataMatrix).setMargin(2).encode(
        content, size, size);
    // One grey byte per pixel, row by row: at a width of 300, the pixel x=2, y=1 is at index 302.
    // The dimensions come from the matrix, not from the size asked for.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(bits.width()) * bits.height());
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) {
            pixels[static_cast<std::size_t>(y) * bits.width() + x] = bits.get(x, y) ? 0 : 255;
        }
    }
    return encodePng(pixels, bits.width(), bits.height());
}

void addCartRoutes(Routes& routes, const BackendClock& clock, const CartServiceOptions& options) {
    // Each handler holds a copy of this pointer, so the service lives as long as they do. The
    // options are set without the lock because no handler exists yet.
    auto service = std::make_shared<CartService>(clock);
    service->validationSeconds = options.validationSeconds;
    service->answer = options.answer;
    service->slowMilliseconds = options.slowAnswerMilliseconds;

    routes.post(kCartsPath, [service](const httplib::Request& request, httplib::Response& response) {
        post(*service, request, response);
    });
    routes.get(std::string(kCartsPath) + R"(/([A-Za-z0-9._-]+))",
               [service](const httplib::Request& request, httplib::Response& response) {
                   get(*service, request, response);
               });

    routes.any("/_test/carts/answer", [service](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        if (request.has_param("mode")) {
            const std::string mode = request.get_param_value("mode");
            if (!CartServiceOptions::isKnownAnswer(mode)) {
                response.status = 400;
                return;
            }
            service->answer = mode;
        }
        if (request.has_param("slowMs")) service->slowMilliseconds = std::stoi(request.get_param_value("slowMs"));
        response.set_content(nlohmann::json{{"mode", service->answer}, {"slowMs", service->slowMilliseconds}}.dump(),
                             "application/json");
    });
    routes.get("/_test/carts", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        nlohmann::json carts = nlohmann::json::array();
        for (const auto& id : service->order) carts.push_back({{"id", id}, {"body", service->carts.at(id).body}});
        const nlohmann::json body{{"posts", service->posts},
                                  {"inFlight", service->inFlight},
                                  {"maxInFlight", service->maxInFlight},
                                  {"carts", carts}};
        response.set_content(body.dump(), "application/json");
    });
    routes.post("/_test/carts/reset", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        service->carts.clear();
        service->order.clear();
        service->posts = 0;
        // Posts still running will each count down later, so the peak restarts from their number:
        // with two running it becomes 2, not 0.
        service->maxInFlight = service->inFlight;
        response.set_content("{}", "application/json");
    });
    routes.any("/_test/carts/status", [service](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        const auto found = service->carts.find(request.get_param_value("id"));
        if (found == service->carts.end()) {
            response.status = 404;
            return;
        }
        found->second.status = request.get_param_value("value");
        response.set_content("{}", "application/json");
    });
}

}  // namespace backend
