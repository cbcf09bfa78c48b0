/*
 * Carries one ticket check from scanned text to a single wager. The text is first cut down to the
 * wager number, then the signing key is fetched asynchronously, and only then are the date and
 * User-Agent taken, signed and sent with the number. Each step that fails ends the chain by
 * calling the completion with its own error, so later steps do not run. The object must be owned
 * by a shared_ptr, because the key callback holds on to it.
 */
#include "app/Feature/Scan/Data/WagerRepository.h"

#include "app/Data/Source/Api/HttpDateFormatter.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"
#include "app/Feature/Scan/Domain/ScannedTextMask.h"
#include "app/Utils/Logging/DLog.h"
#include "platform/crypto/StringDigest.h"

#include <algorithm>
#include <vector>

namespace quorva {

namespace {

// Accepts 1 to 12 ASCII digits. Leading zeros pass and are kept, since the piece is never turned
// into a number.
bool isWagerPiece(std::string_view piece) {
    return !piece.empty() && piece.size() <= WagerRepository::kMaxWagerPieceDigits &&
           std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

WagerRepository::WagerRepository(std::shared_ptr<WagerRemoteDataSourceProtocol> wagerRemoteDataSource,
                                 std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                                 std::shared_ptr<const UserAgentDataSourceProtocol> userAgentDataSource,
                                 std::shared_ptr<SecurityKeyDataSourceProtocol> securityKeyDataSource)
    : m_wagerRemoteDataSource(std::move(wagerRemoteDataSource)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_userAgentDataSource(std::move(userAgentDataSource)),
      m_securityKeyDataSource(std::move(securityKeyDataSource)) {}

// Splits on ";" and joins the fourth to sixth pieces: "a;b;c;12;345;6;z" gives "12-345-6". As
// empty pieces are not counted, "a;;b;c;12;345;6;z" gives the same result.
std::optional<std::string> WagerRepository::format(std::string_view content) {
    std::vector<std::string_view> pieces;
    if (content.size() <= kMaxContentLength) {
        std::size_t start = 0;
        while (start <= content.size()) {
            // Without a further ";" the end is clamped to the text's size, so start then becomes
            // size + 1 and the loop stops.
            const auto end = std::min(content.find(';', start), content.size());
            if (end > start) pieces.push_back(content.substr(start, end - start));
            start = end + 1;
        }
    }
    // A text that is too long was never split and fails here with zero pieces. The count must be
    // tested first, as it makes the indexes 3 to 5 valid.
    if (pieces.size() != kPieceCount || !isWagerPiece(pieces[3]) || !isWagerPiece(pieces[4]) || !isWagerPiece(pieces[5])) {
        DLOG_WARNING("Invalid dataMatrix content: " + maskScannedText(content));
        return std::nullopt;
    }
    return std::string(pieces[3]) + "-" + std::string(pieces[4]) + "-" + std::string(pieces[5]);
}

// The three parts are joined without separators in the order date, wager number, User-Agent;
// another order gives a different token.
std::optional<std::string> WagerRepository::token(std::string_view formattedDate, std::string_view wagerNum,
                                                  std::string_view userAgent, std::string_view key) {
    if (key.empty()) return std::nullopt;
    std::string message;
    message.append(formattedDate).append(wagerNum).append(userAgent);
    const std::string digest = platform::md5(message);
    if (digest.empty()) return std::nullopt;
    // The hexadecimal digest is signed as text, not its raw bytes.
    return platform::hmac(digest, platform::DigestAlgorithm::sha256, key);
}

void WagerRepository::checkWager(const std::string& dataMatrixContent, Completion completion) {
    const auto wagerNum = format(dataMatrixContent);
    if (!wagerNum) {
        completion(platform::err(WagerDataError::invalidDataMatrixContent));
        return;
    }
    // The callback's self keeps this repository alive until the key arrives, even if its owner has
    // let go of it meanwhile.
    m_securityKeyDataSource->get(SecurityKeyDataSource::kWagerSigningKeyName,
                                 [self = shared_from_this(), wagerNum = *wagerNum, completion = std::move(completion)](std::string key) {
                                     self->checkWager(wagerNum, key, completion);
                                 });
}

void WagerRepository::checkWager(const std::string& wagerNum, const std::string& securityKey, Completion completion) {
    // Date and User-Agent are each read once and the same strings are signed and sent. Reading
    // either again for the request could send a value that the token does not cover.
    const std::string formattedDate = HttpDateFormatter::shared().string(m_serverDateRepository->serverNow());
    const std::string userAgent = m_userAgentDataSource->userAgent();
    const auto signature = token(formattedDate, wagerNum, userAgent, securityKey);
    if (!signature) {
        completion(platform::err(WagerDataError::keyNotFound));
        return;
    }
    m_wagerRemoteDataSource->getWagers(wagerNum, *signature, formattedDate, userAgent,
                                       [completion = std::move(completion)](WagerRemoteDataSourceProtocol::Result result) {
                                           if (result.isFailure()) {
                                               completion(platform::err(result.error()));
                                               return;
                                           }
                                           // An empty array decodes successfully, so it has to be
                                           // caught here: front() on an empty vector is undefined.
                                           if (result.value().empty()) {
                                               completion(platform::err(WagerDataError::emptyResponse));
                                               return;
                                           }
                                           completion(platform::ok(result.value().front()));
                                       });
}

}  // namespace quorva
