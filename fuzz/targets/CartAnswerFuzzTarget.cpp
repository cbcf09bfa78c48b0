// The remote cart service's answers: a posted cart (id header and code image) and a stored
// cart read back (JSON).
#include "FuzzDriver.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"

namespace {

using quorva::ServiceCartAnswerCheck;
using quorva::ServiceCartRemoteDataSource;

// The input is header lines ("Name: value"), an empty line, then the body.
platform::HttpResponse responseOf(const std::string& input) {
    platform::HttpResponse response;
    std::size_t start = 0;
    while (start < input.size()) {
        const auto end = input.find('\n', start);
        const std::string line = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? input.size() : end + 1;
        if (line.empty()) break;
        const auto colon = line.find(':');
        response.headers.emplace_back(line.substr(0, colon),
                                      colon == std::string::npos ? std::string() : line.substr(colon + 1));
    }
    response.body = input.substr(start);
    return response;
}

void run(const std::string& input) {
    platform::HttpResponse response = responseOf(input);
    response.statusCode = 201;
    const auto posted = ServiceCartRemoteDataSource::handlePost(platform::ok(response));
    if (posted.isSuccess()) {
        if (!ServiceCartAnswerCheck::isPlainIdentifier(posted.value().serviceCartUId)) {
            fuzz::fail("a cart id that is not a plain identifier was taken");
        }
        if (!ServiceCartAnswerCheck::pngImageSize(posted.value().qrCodeImageData)) fuzz::fail("a bad code image was taken");
    }
    response.statusCode = 200;
    ServiceCartRemoteDataSource::handleGet(platform::ok(response));
    // The whole input as a stored cart.
    response.body = input;
    ServiceCartRemoteDataSource::handleGet(platform::ok(response));
}

}  // namespace

QUORVA_FUZZ_TARGET("cartanswer", fuzz::InputKind::json, 8192, run)
