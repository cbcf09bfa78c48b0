/*
 * Registers the "/_test/" endpoints that let a client test see its own request and receive awkward
 * answers. Each handler is a lambda that works from the request alone, so the routes share no
 * state and need no order of calls. The echo passes the body through the hex helper to keep binary
 * content readable in JSON. The byte routes build their whole answer in memory first: one sends
 * plain zeros, the other a hand-assembled gzip member. The trickle route instead hands the server
 * a provider that is called again for each chunk.
 */
#include "routes/DiagnosticRoutes.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace backend {

namespace {

// Two lowercase digits per byte, high half first: 0x4a becomes "4a". The loop variable is unsigned
// because a negative char would shift to a negative index into kDigits.
std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

// `size` zero bytes in one gzip member. Each mebibyte is deflated once, as a block that a full
// flush leaves standing alone, and that block is repeated: compressing a whole gibibyte took
// seconds, long enough for a loaded machine to time the request out.
std::string gzippedZeros(std::size_t size) {
    // Unit of repetition: a size of 2,621,440 is two pieces of 1,048,576 and a rest of 524,288.
    constexpr std::size_t kPiece = 1 << 20;
    const std::string zeros(kPiece, '\0');
    z_stream stream{};
    // Negative window bits give raw deflate data without a zlib wrapper, which is why the gzip
    // header and trailer are written by hand below.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // Compresses the first `length` zeros with the given flush mode. A completely filled buffer
    // means that zlib may hold more output, so the loop runs until a call leaves room. `length`
    // must not exceed kPiece, the size of the input string.
    auto deflated = [&](std::size_t length, int flush) {
        std::string out;
        std::string buffer(1 << 16, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(length);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        return out;
    };
    const std::size_t pieces = size / kPiece;
    // The gzip header: deflate, no name, no time, unknown system.
    std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    if (pieces > 0) {
        // A full flush ends on a byte boundary and forgets earlier input, so the copies can be
        // joined as plain bytes and none refers back to data before it.
        const std::string block = deflated(kPiece, Z_FULL_FLUSH);
        out.reserve(out.size() + block.size() * pieces + 64);
        for (std::size_t i = 0; i < pieces; ++i) out += block;
    }
    // Runs even when the rest is zero bytes: Z_FINISH writes the final block, without which a
    // decoder would wait for more data.
    out += deflated(size % kPiece, Z_FINISH);
    deflateEnd(&stream);

    // The checksum covers the uncompressed bytes. One piece is summed once and then combined
    // `pieces` times, which avoids running over all the zeros again; the rest is added last, in
    // the order of the data.
    const uLong pieceCrc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(zeros.data()), kPiece);
    uLong crc = crc32(0L, Z_NULL, 0);
    for (std::size_t i = 0; i < pieces; ++i) crc = crc32_combine(crc, pieceCrc, static_cast<z_off_t>(kPiece));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(size % kPiece));
    // The gzip trailer is the checksum and then the size modulo 2^32, both with the low byte
    // first: a size of 0x00100000 is written as 00 00 10 00.
    for (const std::uint32_t word : {static_cast<std::uint32_t>(crc), static_cast<std::uint32_t>(size)}) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((word >> shift) & 0xff));
    }
    return out;
}

// A request without `size` gets an empty payload.
std::size_t sizeParameter(const httplib::Request& request) {
    return request.has_param("size") ? std::stoull(request.get_param_value("size")) : 0;
}

}  // namespace

void addDiagnosticRoutes(Routes& routes) {
    routes.any("/_test/echo", [](const httplib::Request& request, httplib::Response& response) {
        // An array of [name, value] pairs, not an object, so a header sent twice appears twice.
        nlohmann::json headers = nlohmann::json::array();
        for (const auto& [name, value] : request.headers) {
            // The HTTP library adds these entries to the headers itself; the client did not send
            // them.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
            headers.push_back({name, value});
        }
        // Cut from the raw target so that percent escapes stay as sent: "/_test/echo?a=%20" gives
        // "a=%20".
        const auto mark = request.target.find('?');
        const std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
        const nlohmann::json body{
            {"method", request.method}, {"path", request.path},           {"query", query},
            {"headers", headers},       {"bodyHex", hex(request.body)}, {"remotePort", request.remote_port},
        };
        // Header values may hold bytes that are not UTF-8, on which a plain dump throws; the
        // replace handler substitutes them.
        response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
    });
    routes.get(R"(/_test/status/(\d{3}))", [](const httplib::Request& request, httplib::Response& response) {
        // The pattern admits exactly three digits, so the conversion cannot fail.
        const int status = std::stoi(request.matches[1].str());
        response.status = status;
        response.set_header("X-Quorva-Test", "status");
        // These statuses carry no body; one would be read as the start of the next answer.
        const bool bodyless = status < 200 || status == 204 || status == 304;
        if (!bodyless) response.set_content("status " + request.matches[1].str(), "text/plain");
    });
    routes.get("/_test/trickle", [](const httplib::Request& request, httplib::Response& response) {
        const int chunks = request.has_param("chunks") ? std::stoi(request.get_param_value("chunks")) : 1;
        const auto interval = std::chrono::milliseconds(
            request.has_param("intervalMs") ? std::stoi(request.get_param_value("intervalMs")) : 0);
        // The provider is called until it reports the end; `sent` lives in the mutable lambda and
        // carries the count from one call to the next.
        response.set_chunked_content_provider(
            "application/octet-stream", [chunks, interval, sent = 0](size_t, httplib::DataSink& sink) mutable {
                if (sent == chunks) {
                    sink.done();
                    return true;
                }
                // No wait before the first chunk: 3 chunks at 100 ms take about 200 ms. The end is
                // reported by one further call, without a wait.
                if (sent > 0) std::this_thread::sleep_for(interval);
                ++sent;
                return sink.write("x", 1);
            });
    });
    // To the echo, or to `to`, after `hops` redirects through this route.
    routes.get("/_test/redirect", [](const httplib::Request& request, httplib::Response& response) {
        const int hops = request.has_param("hops") ? std::stoi(request.get_param_value("hops")) : 1;
        const std::string to = request.has_param("to") ? request.get_param_value("to") : "/_test/echo";
        if (hops > 1) {
            response.set_redirect("/_test/redirect?hops=" + std::to_string(hops - 1));
        } else {
            response.set_redirect(to);
        }
    });
    // `size` zero bytes, as they are.
    routes.get("/_test/bytes", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(sizeParameter(request), '\0'), "application/octet-stream");
    });
    // `size` zero bytes in gzip coding, whatever the request accepts.
    routes.get("/_test/gzip", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(gzippedZeros(sizeParameter(request)), "application/octet-stream");
    });
}

}  // namespace backend
