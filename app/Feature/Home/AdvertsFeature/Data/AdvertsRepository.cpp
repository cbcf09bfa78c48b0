#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"

namespace quorva {

std::shared_ptr<Cancellable> AdvertsRepository::fetchAdverts(const std::optional<std::string>& previewId,
                                                             const std::string& appVersion,
                                                             std::function<void()> completion) {
    // The cache outlives every request (it is a singleton), but a repository made for a test
    // may not: the answer then only completes.
    std::weak_ptr<int> alive = m_alive;
    return m_advertsDataSource->fetchAdverts(
        previewId, appVersion, [this, alive, completion = std::move(completion)](AdvertsResult result) {
            if (result.isSuccess() && alive.lock()) m_adverts = std::move(result.value());
            completion();
        });
}

}  // namespace quorva
