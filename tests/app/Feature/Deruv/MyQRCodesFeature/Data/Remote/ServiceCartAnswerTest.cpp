// How the answers of the remote cart service become outcomes, without a network.
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"

#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorva {
namespace {

using Kind = ServiceCartDataError::Kind;

// A real PNG header: signature, IHDR of the given size (8-bit greyscale), then filler.
std::string pngOf(std::uint32_t width, std::uint32_t height, std::size_t totalSize = 200) {
    // Builds the fixed layout that the tests below alter by offset: signature at 0, chunk length
    // at 8, chunk name at 12, width at 16, height at 20, bit depth at 24. With the checksum the
    // header ends at byte 33.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // PNG stores its numbers with the highest byte first, so 300 (0x12c) is written as 00 00 01
    // 2c.
    const auto be32 = [&png](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<char>((v >> s) & 0xff));
    };
    // Length of the IHDR data alone: 4 bytes of width, 4 of height and the 5 single bytes after
    // them.
    be32(13);
    png += "IHDR";
    be32(width);
    be32(height);
    // The braces make a string of five characters with these values: bit depth 8, then four zeros.
    png += std::string{8, 0, 0, 0, 0};
    be32(0);  // crc, not checked
    // The maximum keeps a small totalSize from cutting into the header. A test that wants a
    // truncated image shortens the result itself.
    png.resize(std::max(totalSize, png.size()), '\0');
    return png;
}

// Whatever the status, the result counts as a completed exchange. Judging 200, 404 or 500 is thus
// left to the handler under test, and a missing answer has to be built with platform::err.
platform::HttpResult answer(int status, std::string body, platform::HttpHeaders headers = {}) {
    return platform::ok(platform::HttpResponse{status, std::move(headers), std::move(body), "http://127.0.0.1/"});
}

// Searches the errors held by the shared crash reporter. Domain and text must match on the same
// error, and the text may be any part of its description.
bool recorded(const std::string& domain, const std::string& text) {
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    return std::any_of(errors.begin(), errors.end(), [&](const platform::RecordedError& e) {
        // An error may lack a description or hold one that is not a string. The end check and the
        // null check below cover these cases before anything is dereferenced.
        const auto found = e.userInfo.find("NSLocalizedDescription");
        if (e.domain != domain || found == e.userInfo.end()) return false;
        const auto* description = std::get_if<std::string>(&found->second);
        return description != nullptr && description->find(text) != std::string::npos;
    });
}

TEST(ServiceCartAnswerCheck, PlainIdentifiers_OnlyLettersDigitsDotUnderscoreDashUpTo64) {
    // The last two show that dots are refused only when they make up the whole identifier: "." and
    // ".." fail below, "..x" and "a..b" pass. 64 characters is the longest accepted length, 65 the
    // first refused.
    for (const std::string& id : std::vector<std::string>{"cart-000001", "A.b_c-9", std::string(64, 'x'), "..x", "a..b"}) {
        EXPECT_TRUE(ServiceCartAnswerCheck::isPlainIdentifier(id)) << id;
    }
    // The string with a zero byte needs its explicit length. Without it the literal would end at
    // the zero and become "a", which is a valid identifier.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", std::string(65, 'x'), "../cart-1", "a/b", "a b", "a%2Fb", "a?x=1",
                                 "é", std::string("a\0b", 3), "a\r\nX-Evil: 1"}) {
        EXPECT_FALSE(ServiceCartAnswerCheck::isPlainIdentifier(id)) << id;
    }
}

TEST(ServiceCartAnswerCheck, PngImageSize_ChecksSignatureHeaderSidesAndLength) {
    EXPECT_EQ(ServiceCartAnswerCheck::pngImageSize(pngOf(300, 300)), (ServiceCartAnswerCheck::ImageSize{300, 300}));
    // 1 and 4096 are the outermost sides accepted, and the list below refuses 0 and 4097.
    EXPECT_EQ(ServiceCartAnswerCheck::pngImageSize(pngOf(1, 4096)), (ServiceCartAnswerCheck::ImageSize{1, 4096}));
    std::string wrongChunk = pngOf(300, 300);
    // Offset 12 holds the chunk name, so the sizes stay readable but the first chunk is no longer
    // a header.
    wrongChunk.replace(12, 4, "IDAT");
    std::string wrongSignature = pngOf(300, 300);
    wrongSignature[1] = 'J';
    std::string badDepth = pngOf(300, 300);
    // Offset 24 is the bit depth, and 7 is not a depth that PNG defines.
    badDepth[24] = 7;
    // Each entry breaks one rule: signature, chunk name, depth, a side out of range, one byte over
    // 1 MB, or 30 bytes where the header needs 33.
    for (const auto& bad : {std::string(), std::string("<html>not an image</html>"), pngOf(0, 300), pngOf(300, 0),
                            pngOf(4097, 10), pngOf(100000, 100000), pngOf(300, 300, 1024 * 1024 + 1), wrongChunk,
                            wrongSignature, badDepth, pngOf(300, 300).substr(0, 30)}) {
        EXPECT_FALSE(ServiceCartAnswerCheck::pngImageSize(bad).has_value()) << bad.size();
    }
}

class ServiceCartHandlePostTest : public ::testing::Test {
protected:
    // The crash reporter is shared by the whole process, so errors recorded by an earlier test
    // have to be dropped first.
    void SetUp() override { platform::CrashReporter::shared().reset(); }
};

TEST_F(ServiceCartHandlePostTest, EachAnswer_GivesTheOutcomeInTheCheckOrder) {
    const std::string png = pngOf(300, 300);
    struct Case {
        const char* name;
        platform::HttpResult result;
        std::optional<ServiceCartDataError> error;  // absent: success
        const char* logged;                          // text of the recorded error, if any
    };
    // Some answers fail several checks and so fix their order. A 200 with a good image and id is
    // still a status error, so the status comes first. A 201 with neither body nor id gives
    // emptyResponse, so the body is looked at before the id.
    const Case cases[] = {
        {"201, image and id", answer(201, png, {{"X-Object-Id", "cart-1"}}), std::nullopt, nullptr},
        {"id header in lower case", answer(201, png, {{"x-object-id", "cart-1"}}), std::nullopt, nullptr},
        {"no answer", platform::err(platform::HttpError::withCode(platform::HttpErrorCode::timedOut)),
         ServiceCartDataError::of(Kind::noInternet), nullptr},
        {"200 with image", answer(200, png, {{"X-Object-Id", "cart-1"}}), ServiceCartDataError::apiStatus(200),
         "Api status: expected 201, got 200"},
        {"500", answer(500, "{}"), ServiceCartDataError::apiStatus(500), "Api status: expected 201, got 500"},
        {"201 without body nor id", answer(201, ""), ServiceCartDataError::of(Kind::emptyResponse),
         "Api response is empty"},
        {"201 without id", answer(201, png), ServiceCartDataError::of(Kind::noUid), "X-Object-Id header not found"},
        {"id leaving its path segment", answer(201, png, {{"X-Object-Id", "../cart-1"}}),
         ServiceCartDataError::of(Kind::noUid), "not a plain identifier"},
        {"id too long", answer(201, png, {{"X-Object-Id", std::string(65, 'a')}}),
         ServiceCartDataError::of(Kind::noUid), "not a plain identifier"},
        {"text body", answer(201, "<html/>", {{"X-Object-Id", "cart-1"}}),
         ServiceCartDataError::of(Kind::invalidImage), "not a PNG"},
        {"body over 1 MB", answer(201, pngOf(300, 300, 2 * 1024 * 1024), {{"X-Object-Id", "cart-1"}}),
         ServiceCartDataError::of(Kind::invalidImage), "not a PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case as well: two cases in a row expect the text "not a plain
        // identifier", and the record of the first would satisfy the second.
        platform::CrashReporter::shared().reset();
        const auto outcome = ServiceCartRemoteDataSource::handlePost(c.result);
        if (!c.error) {
            // The description is streamed only when the assertion fails, so error() is not called
            // on a success.
            ASSERT_TRUE(outcome.isSuccess()) << describe(outcome.error());
            EXPECT_EQ(outcome.value(), (ServiceCartPostAnswer{png, "cart-1"}));
            continue;
        }
        ASSERT_TRUE(outcome.isFailure());
        EXPECT_EQ(outcome.error(), *c.error);
        // A null text means that nothing is asserted about the log. It does not require the log to
        // be empty.
        if (c.logged) {
            // A wrong status is recorded under its own domain, the other failures with an expected
            // text under the response domain.
            const char* domain = c.error->kind == Kind::apiStatus ? "Znt.Cart.Api.Status" : "Znt.Cart.Api.Response";
            EXPECT_TRUE(recorded(domain, c.logged));
        }
    }
}

TEST_F(ServiceCartHandlePostTest, ReadBack_DecodesRecordsAndRefusesUnknownValues) {
    // The answer mixes in an unknown key, "extra", and a null partner. Both are tolerated: the key
    // is ignored and the partner is read as absent.
    const auto full = ServiceCartRemoteDataSource::handleGet(answer(
        200, R"({"datamatrix_content":"2;KRX;WYB;1,0000;13;S;1P1M1","created_by":"shop","created_by_app":"qsznt_android",
                 "created_by_partner":null,"status":"validated","player_id":"p1","device_type":"mobile/ios",
                 "device_id":"d","device_advertisers_id":"a","user_agent":"ua","extra":3})"));
    ASSERT_TRUE(full.isSuccess());
    EXPECT_EQ(full.value().datamatrixContent, "2;KRX;WYB;1,0000;13;S;1P1M1");
    EXPECT_EQ(full.value().createdByApp, ServiceCartDataModel::CreatedByApp::qszntAndroid);
    EXPECT_EQ(full.value().status, ServiceCartDataModel::Status::validated);
    EXPECT_FALSE(full.value().createdByPartner.has_value());
    EXPECT_EQ(full.value().userAgent, "ua");

    // A missing status is accepted and stays absent, unlike a status with an unknown value, which
    // makes the whole read fail below.
    const auto noStatus = ServiceCartRemoteDataSource::handleGet(answer(200, R"({"created_by":"x"})"));
    ASSERT_TRUE(noStatus.isSuccess());
    EXPECT_FALSE(noStatus.value().status.has_value());

    struct Case {
        const char* name;
        platform::HttpResult result;
        ServiceCartDataError error;
    };
    // An empty body counts as malformed JSON here, whereas the post reports emptyResponse for it.
    // The 204 case fails on its content and not on its status, so reading back accepts more than
    // 200, while a 404 is refused by status although its body is valid JSON.
    const Case failures[] = {
        {"404", answer(404, R"({"error":"not found"})"), ServiceCartDataError::apiStatus(404)},
        {"empty body", answer(200, ""), ServiceCartDataError::of(Kind::malformedJson)},
        {"unknown status", answer(200, R"({"status":"archived"})"), ServiceCartDataError::of(Kind::malformedJson)},
        {"unknown app", answer(204, R"({"created_by_app":"web"})"), ServiceCartDataError::of(Kind::malformedJson)},
        {"status not a text", answer(200, R"({"status":1})"), ServiceCartDataError::of(Kind::malformedJson)},
        {"not an object", answer(200, "[1,2]"), ServiceCartDataError::of(Kind::malformedJson)},
        {"no answer", platform::err(platform::HttpError::withCode(platform::HttpErrorCode::notConnectedToInternet)),
         ServiceCartDataError::of(Kind::noInternet)},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        const auto outcome = ServiceCartRemoteDataSource::handleGet(c.result);
        ASSERT_TRUE(outcome.isFailure());
        EXPECT_EQ(outcome.error(), c.error);
    }
}

}  // namespace
}  // namespace quorva
