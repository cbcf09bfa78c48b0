#pragma once

#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCaseProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Adverts the test sets, handed out as they are; downloads are counted and complete at once.
class FakeAdvertsUseCase final : public AdvertsUseCaseProtocol {
public:
    std::shared_ptr<Cancellable> fetchAdverts(std::function<void()> completion) override {
        ++fetchCount;
        completion();
        return nullptr;
    }
    std::vector<AdvertDomainModel> getAdverts() override {
        ++getAdvertsCount;
        return adverts;
    }
    std::optional<AdvertOffer> getAdvertOffer(const AdvertDataModel&) override { return std::nullopt; }

    std::vector<AdvertDomainModel> adverts;
    int fetchCount = 0;
    int getAdvertsCount = 0;
};

}  // namespace quorva::test
