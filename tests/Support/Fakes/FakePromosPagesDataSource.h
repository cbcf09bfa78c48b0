#pragma once

#include "app/Feature/PromosPages/Data/PromosPagesDataSourceProtocol.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorva::test {

// Answers each request with the next queued result (a failure once they run out), at once;
// records the app versions asked with.
class FakePromosPagesDataSource final : public PromosPagesDataSourceProtocol {
public:
    void fetchPromosPages(const std::string& appVersion, std::function<void(PromosPagesResult)> completion) override {
        requests.push_back(appVersion);
        if (answers.empty()) {
            completion(platform::err(PromosDataError::noInternet));
            return;
        }
        auto answer = answers.front();
        answers.pop_front();
        completion(answer);
    }

    std::deque<PromosPagesResult> answers;
    std::vector<std::string> requests;
};

}  // namespace quorva::test
