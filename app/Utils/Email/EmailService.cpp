#include "app/Utils/Email/EmailService.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

EmailService::EmailService(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

std::string EmailService::appendedLines() const {
    return "Modèle : " + m_dependencies.deviceModel + " / OS Version : " + m_dependencies.systemVersion +
           " / App Version: " + m_dependencies.appVersion();
}

std::optional<platform::Url> EmailService::mailUrl(const std::string& body, const std::string& subject) const {
    const std::string address = m_dependencies.configurationUseCase->menuEmail();
    // Each part is encoded as a query value of its own, so an "&", "=", "#" or "+" typed by the
    // player stays in the text instead of ending it.
    const std::string text = "mailto:" + platform::Url::percentEncodePathSegment(address) +
                             "?subject=" + platform::Url::percentEncodeQueryComponent(subject) +
                             "&body=" + platform::Url::percentEncodeQueryComponent(body + " " + appendedLines());
    return platform::Url::fromString(text);
}

void EmailService::sendEmail(const std::string& body, const std::string& subject) {
    const auto url = mailUrl(body, subject);
    if (!url) {
        // The body is the player's own text: only its length goes to the log.
        DLog::error(LogErrorDomain::emailDataUrl,
                    "unable to send email using string of " + std::to_string(body.size() + subject.size()) + " bytes",
                    QUORVA_LOG_SITE);
        return;
    }
    if (!m_dependencies.openUrl || !m_dependencies.openUrl(*url)) {
        DLog::error(LogErrorDomain::emailSystemOpen,
                    "unable to open a mailto address, probably because no email app installed", QUORVA_LOG_SITE);
    }
}

}  // namespace quorva
