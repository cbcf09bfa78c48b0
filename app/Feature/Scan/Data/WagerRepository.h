#pragma once

#include "app/Data/Source/Api/UserAgentDataSourceProtocol.h"
#include "app/Data/Source/Security/SecurityKeyDataSourceProtocol.h"
#include "app/Feature/Scan/Data/WagerRemoteDataSourceProtocol.h"
#include "app/Feature/Scan/Data/WagerRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Turns a scanned ticket into a signed ticket check: the wager number from the ticket's text,
// the server-corrected date, the client's User-Agent and a token over the three, under the
// deployment's signing key. The answer is reduced to its first wager.
class WagerRepository final : public WagerRepositoryProtocol, public std::enable_shared_from_this<WagerRepository> {
public:
    // A ticket's text: seven ";"-separated pieces; the wager number is the fourth to sixth.
    static constexpr std::size_t kPieceCount = 7;
    static constexpr std::size_t kMaxWagerPieceDigits = 12;
    static constexpr std::size_t kMaxContentLength = 256;

    WagerRepository(std::shared_ptr<WagerRemoteDataSourceProtocol> wagerRemoteDataSource,
                    std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                    std::shared_ptr<const UserAgentDataSourceProtocol> userAgentDataSource,
                    std::shared_ptr<SecurityKeyDataSourceProtocol> securityKeyDataSource);

    void checkWager(const std::string& dataMatrixContent, Completion completion) override;
    // The signing step, once the key has arrived.
    void checkWager(const std::string& wagerNum, const std::string& securityKey, Completion completion);

    // The wager number "p4-p5-p6", empty pieces dropped first; none unless there are exactly
    // seven pieces and the three wager pieces are digits of a sane length.
    static std::optional<std::string> format(std::string_view dataMatrixContent);
    // lower-hex(HMAC-SHA256(key, lower-hex(MD5(date + wager + User-Agent)))); none when the
    // key is empty or the digest fails.
    static std::optional<std::string> token(std::string_view formattedDate, std::string_view wagerNum,
                                            std::string_view userAgent, std::string_view key);

private:
    std::shared_ptr<WagerRemoteDataSourceProtocol> m_wagerRemoteDataSource;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
    std::shared_ptr<const UserAgentDataSourceProtocol> m_userAgentDataSource;
    std::shared_ptr<SecurityKeyDataSourceProtocol> m_securityKeyDataSource;
};

}  // namespace quorva
