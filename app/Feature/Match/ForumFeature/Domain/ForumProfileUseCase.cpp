#include "app/Feature/Match/ForumFeature/Domain/ForumProfileUseCase.h"

#include <algorithm>

namespace quorva {

std::optional<platform::Url> ForumProfileUseCase::getForumProfileUrl(std::int64_t userId) const {
    return profileUrl(m_configurationUseCase->forumProfileUrl(), userId);
}

std::optional<platform::Url> ForumProfileUseCase::profileUrl(const platform::Url& base, std::int64_t userId) {
    if (!base.isValid()) return std::nullopt;
    const auto joined = platform::Url::fromString(base.absoluteString() + std::to_string(userId));
    if (!joined) return std::nullopt;
    // The query, whatever the id was appended to, becomes the headless one; a fragment stays.
    std::string text = joined->absoluteString();
    text.erase(std::min(text.find_first_of("?#"), text.size()));
    text += "?headless=true";
    if (const auto fragment = joined->fragment()) text += "#" + *fragment;
    return platform::Url::fromString(text);
}

}  // namespace quorva
