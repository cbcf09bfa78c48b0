/*
 * Asks for a member's profile address and tells the attached view to load it or to show the error,
 * doing nothing while no view is attached.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfilePresenter.h"

namespace quorva {

void ForumProfilePresenter::load(std::int64_t userId) {
    if (!m_view) return;
    if (const auto url = m_forumProfileUseCase->getForumProfileUrl(userId)) {
        m_view->load(*url);
    } else {
        m_view->showErrorView();
    }
}

void ForumProfilePresenter::didFailLoading() {
    if (m_view) m_view->showErrorView();
}

}  // namespace quorva
