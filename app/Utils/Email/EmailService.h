#pragma once

#include "app/Utils/Email/EmailServiceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Url.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// A support mail to the operator's address ("menu_email"), the device, the system and the app
// version appended to the body, handed to the system's mail handler as a mailto address.
class EmailService final : public EmailServiceProtocol {
public:
    struct Dependencies {
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        // The app's version, release and build, "5.3.1-7+1204", read at each mail.
        std::function<std::string()> appVersion;
        std::string systemVersion;
        std::string deviceModel;
        // Hands the address to the system; false when nothing took it.
        std::function<bool(const platform::Url&)> openUrl;
    };

    explicit EmailService(Dependencies dependencies);

    void sendEmail(const std::string& body, const std::string& subject) override;

    // The mailto address sent for `body` and `subject`; absent when it does not form a URL.
    std::optional<platform::Url> mailUrl(const std::string& body, const std::string& subject) const;

private:
    std::string appendedLines() const;

    Dependencies m_dependencies;
};

}  // namespace quorva
