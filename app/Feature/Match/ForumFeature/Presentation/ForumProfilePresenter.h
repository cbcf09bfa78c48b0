#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumProfileUseCase.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewProtocol.h"

#include <cstdint>
#include <memory>

namespace quorva {

// A forum member's profile page: its address, or the error view when there is none or the load fails.
class ForumProfilePresenter {
public:
    explicit ForumProfilePresenter(std::shared_ptr<ForumProfileUseCaseProtocol> forumProfileUseCase)
        : m_forumProfileUseCase(std::move(forumProfileUseCase)) {}

    void setView(ForumProfileViewProtocol* view) { m_view = view; }
    ForumProfileViewProtocol* view() const { return m_view; }

    void load(std::int64_t userId);
    void didFailLoading();
    // The profile's address, for the screen to keep its navigations to its origin.
    std::optional<platform::Url> profileUrl(std::int64_t userId) const {
        return m_forumProfileUseCase->getForumProfileUrl(userId);
    }

private:
    std::shared_ptr<ForumProfileUseCaseProtocol> m_forumProfileUseCase;
    ForumProfileViewProtocol* m_view = nullptr;
};

}  // namespace quorva
