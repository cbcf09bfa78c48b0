#include "app/Feature/Match/ForumFeature/Domain/ForumProfileUseCase.h"

namespace quorva {

std::optional<platform::Url> ForumProfileUseCase::getForumProfileUrl(std::int64_t userId) const {
    return profileUrl(m_configurationUseCase->forumProfileUrl(), userId);
}

std::optional<platform::Url> ForumProfileUseCase::profileUrl(const platform::Url& base, std::int64_t userId) {
    std::string text = base.absoluteString();
    // Any query of the base gives way to the headless one, after the member id.
    if (const auto cut = text.find_first_of("?#"); cut != std::string::npos) text.erase(cut);
    return platform::Url::fromString(text + std::to_string(userId) + "?headless=true");
}

}  // namespace quorva
