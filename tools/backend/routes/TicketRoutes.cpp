/*
 * Checks the signature on a ticket lookup, then answers with an outcome written in the ticket
 * number itself, so a test picks the result by picking the number. check() records the request,
 * loads the key, compares the token and only then looks at the number. The count and the last
 * request sit in one TicketService, shared by the handlers and guarded by its mutex. Two test
 * routes report that record and draw a given text as a Data Matrix image.
 */
#include "routes/TicketRoutes.h"

#include "routes/CartRoutes.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>

#include <array>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>

namespace backend {

namespace {

// The member of the secrets file that holds the signing key.
constexpr const char* kKeyName = "welr-nuhj";

// The mutex guards the count and the last request; secretsFile is set before the routes are added
// and only read afterwards.
struct TicketService {
    std::mutex mutex;
    std::string secretsFile;
    int checks = 0;
    nlohmann::json last = nlohmann::json::object();
};

// Writes two lower-case digits per byte, high half first, so 0xAF gives "af". The case matters,
// because this text is itself signed and compared.
std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// The HMAC is taken over the 32 hex characters of the MD5, not over its 16 raw bytes; a client
// must do the same to match the 64-character result.
std::string expectedToken(const std::string& key, const std::string& message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(message.data(), message.size(), digest.data(), &size, EVP_md5(), nullptr);
    const std::string md5Hex = hex(digest.data(), size);
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(md5Hex.data()),
         md5Hex.size(), digest.data(), &size);
    return hex(digest.data(), size);
}

// An empty path, an unreadable file, broken JSON and a missing or non-string key all give nullopt.
// The file is read at each check, so a new key works without a restart.
std::optional<std::string> signingKey(const std::string& secretsFile) {
    if (secretsFile.empty()) return std::nullopt;
    std::ifstream in(secretsFile, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto secrets = nlohmann::json::parse(text, nullptr, false);
    // The order matters: operator[] on a constant object needs the key to be present.
    if (!secrets.is_object() || !secrets.contains(kKeyName) || !secrets[kKeyName].is_string()) return std::nullopt;
    return secrets[kKeyName].get<std::string>();
}

// Empty pieces in the middle are kept, but a trailing separator adds none: "1--2" gives three
// pieces, "1-2-" gives two.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator)) pieces.push_back(piece);
    return pieces;
}

void check(TicketService& service, const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(service.mutex);
    const std::string wagerNums = request.get_param_value("wagerNums");
    const std::string date = request.get_header_value("Date");
    const std::string userAgent = request.get_header_value("User-Agent");
    // Recorded before the key and the token are tested, so refused requests appear in the test
    // record too.
    ++service.checks;
    service.last = {{"wagerNums", wagerNums}, {"date", date}, {"userAgent", userAgent}};
    const auto key = signingKey(service.secretsFile);
    if (!key) {
        response.status = 503;
        return;
    }
    // The signed text is the Date header, the ticket number and the User-Agent joined in this
    // order with no separator, each as received.
    if (request.get_param_value("token") != expectedToken(*key, date + wagerNums + userAgent)) {
        response.status = 401;
        response.set_content(R"({"error":"bad token"})", "application/json");
        return;
    }
    const auto pieces = split(wagerNums, '-');
    // A number of the wrong shape, such as "12-500", gets a normal reply with status id -101, not
    // an HTTP error.
    if (pieces.size() != 3 || pieces[2].size() != 4) {
        response.set_content(R"([{"wagerStatus":{"id":-101}}])", "application/json");
        return;
    }
    const std::string& answer = pieces[2];
    // The last three digits become the HTTP status: "9404" answers 404.
    if (answer == "9404" || answer == "9500") {
        response.status = std::stoi(answer.substr(1));
        return;
    }
    if (answer == "9999") {
        response.set_content(R"([{"wagerStatus":)", "application/json");
        return;
    }
    if (answer == "9000") {
        response.set_content("[]", "application/json");
        return;
    }
    // A leading 2 makes the code negative and the other three digits are its value: "2101" gives
    // -101, "1005" gives 5.
    const int code = std::stoi(answer.substr(1)) * (answer[0] == '2' ? -1 : 1);
    nlohmann::json wager{{"wagerStatus", {{"id", code}}}};
    // The middle piece is the winnings, left out when zero: "77-1250-1005" gives id 5 with 1250,
    // "77-0-1005" gives the id alone.
    if (const auto cents = std::stoll(pieces[1]); cents > 0) wager["wagerWinningsAmount"] = cents;
    response.set_content(nlohmann::json::array({wager}).dump(), "application/json");
}

}  // namespace

void addTicketRoutes(Routes& routes, const std::string& secretsFile) {
    auto service = std::make_shared<TicketService>();
    service->secretsFile = secretsFile;
    routes.get("/mrcd/voucher/sport", [service](const httplib::Request& request, httplib::Response& response) {
        check(*service, request, response);
    });
    routes.get("/_test/tickets", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        response.set_content(nlohmann::json{{"checks", service->checks}, {"last", service->last}}.dump(), "application/json");
    });
    routes.get("/_test/tickets/image", [](const httplib::Request& request, httplib::Response& response) {
        const std::string text = request.get_param_value("text");
        int size = 240;
        // atoi gives 0 for text that is not a number, which the clamp raises to 32; 240 applies
        // only when the parameter is absent.
        if (request.has_param("size")) size = std::clamp(std::atoi(request.get_param_value("size").c_str()), 32, 2000);
        if (text.empty() || text.size() > 512) {
            response.status = 400;
            return;
        }
        response.set_content(dataMatrixPng(text, size), "image/png");
    });
}

}  // namespace backend
